// SPDX-License-Identifier: GPL-3.0-or-later
#include "ini/Numbers.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    // The German locale uses ',' as its decimal point. Setting it as the default before every test
    // shows that parsing and formatting ignore the default locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German)); } // "," decimal point must not matter
    void leadingNumber_data();
    void leadingNumber();
    void roundsHalfToEven_data();
    void roundsHalfToEven();
    void numberForm_data();
    void numberForm();
};

// The rows pin the rules: the longest leading number is read, blanks anywhere are skipped, one
// leading sign and one point are allowed, and there is no exponent. Text with no digits gives 0,
// not a failure.
void TestNumbers::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("trailing letters") << QStringLiteral("12abc") << 12.0;
    QTest::newRow("leading point") << QStringLiteral(".5") << 0.5;
    QTest::newRow("zero point") << QStringLiteral("0.5") << 0.5;
    // Once the blanks are dropped, " - 1 2 . 5 " reads as "-12.5".
    QTest::newRow("blanks anywhere") << QStringLiteral(" - 1 2 . 5 ") << -12.5;
    QTest::newRow("plus sign") << QStringLiteral("+7") << 7.0;
    QTest::newRow("second point stops") << QStringLiteral("1.2.3") << 1.2;
    QTest::newRow("comma stops") << QStringLiteral("1,5") << 1.0;
    // The 'e' stops the number, so "1e3" reads as 1, not 1000.
    QTest::newRow("no exponent") << QStringLiteral("1e3") << 1.0;
    QTest::newRow("letters first") << QStringLiteral("abc") << 0.0;
    QTest::newRow("sign only") << QStringLiteral("-") << 0.0;
    QTest::newRow("point only") << QStringLiteral(".") << 0.0;
    QTest::newRow("trailing point") << QStringLiteral("5.") << 5.0;
    QTest::newRow("sign after digits stops") << QStringLiteral("5-3") << 5.0;
    // A point, 400 zeros and a 1 is far below the smallest double. It still yields a value, 0,
    // unlike the overflow checked in leadingNumber().
    QTest::newRow("tiny underflows to zero") << (QStringLiteral(".") + QString(400, u'0') + u'1') << 0.0;
}

void TestNumbers::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const std::optional<double> value = LeadingNumber(text);
    QVERIFY(value.has_value());
    QCOMPARE(*value, expected);
    // 400 nines, about 10^400, overflow a double, so no value is returned. This is checked again
    // in every row.
    QVERIFY(!LeadingNumber(QString(400, u'9')).has_value()); // too large for a double
}

// Exact halves go to the even neighbour (0.5 to 0, 2.5 to 2, -1.5 to -2); other values round to
// the nearest (0.93 to 1, 2.4999 to 2).
void TestNumbers::roundsHalfToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("0.5") << 0.5 << 0.0;
    QTest::newRow("1.5") << 1.5 << 2.0;
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("0.93") << 0.93 << 1.0;
    QTest::newRow("-0.5") << -0.5 << 0.0;
    QTest::newRow("-1.5") << -1.5 << -2.0;
    QTest::newRow("2.4999") << 2.4999 << 2.0;
}

void TestNumbers::roundsHalfToEven()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(roundHalfEven(value), expected);
}

// The rows pin the format: at most 15 significant digits, no zero before the point, no trailing
// zeros, and -0 as "0". Below 0.0001, or at 10^15 and above, the "1E+15" style is used, with a
// signed exponent of at least two digits.
void TestNumbers::numberForm_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << 0.0 << QStringLiteral("0");
    QTest::newRow("negative zero") << -0.0 << QStringLiteral("0");
    QTest::newRow("one") << 1.0 << QStringLiteral("1");
    QTest::newRow("half") << 0.5 << QStringLiteral(".5");
    QTest::newRow("hundredth") << 0.01 << QStringLiteral(".01");
    QTest::newRow("negative half") << -0.5 << QStringLiteral("-.5");
    // The value is the computed product of binary doubles, not the literal 7. Rounding to 15
    // significant digits yields "7".
    QTest::newRow("0.07 x 100") << 0.07 * 100 << QStringLiteral("7");
    QTest::newRow("0.25") << 25.0 / 100 << QStringLiteral(".25");
    QTest::newRow("trailing zeros") << 12.50 << QStringLiteral("12.5");
    QTest::newRow("whole with zeros") << 5000.0 << QStringLiteral("5000");
    QTest::newRow("15 digits") << 123456789012345.0 << QStringLiteral("123456789012345");
    // The 16th digit, 6, rounds the 15th digit up from 5 to 6.
    QTest::newRow("rounded to 15 digits") << 0.1234567890123456 << QStringLiteral(".123456789012346");
    QTest::newRow("1/3") << 1.0 / 3 << QStringLiteral(".333333333333333");
    QTest::newRow("smallest fixed") << 0.0001 << QStringLiteral(".0001");
    // 0.00001 falls below the 0.0001 limit, so it takes exponent form with a two-digit exponent.
    QTest::newRow("below 0.0001") << 0.00001 << QStringLiteral("1E-05");
    QTest::newRow("10^15") << 1e15 << QStringLiteral("1E+15");
    QTest::newRow("large with digits") << -1.5e20 << QStringLiteral("-1.5E+20");
    QTest::newRow("huge exponent") << 1e300 << QStringLiteral("1E+300");
    // Rounded to 15 significant digits this becomes 1000000000000000. The switch to exponent form
    // is decided after rounding, so the result is "1E+15".
    QTest::newRow("rounds up to 10^15") << 999999999999999.9 << QStringLiteral("1E+15");
}

void TestNumbers::numberForm()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(::numberForm(value), expected);
}

QTEST_GUILESS_MAIN(TestNumbers)
#include "TestNumbers.moc"

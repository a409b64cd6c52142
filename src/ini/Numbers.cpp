// SPDX-License-Identifier: GPL-3.0-or-later
#include "ini/Numbers.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

std::optional<double> LeadingNumber(QStringView text)
{
    // The sign is kept out of this buffer so that from_chars, which would accept a leading '-' but
    // not a '+', only ever sees digits and a point; the sign is applied at the end.
    std::string number; // digits and at most one point, without the sign
    bool signSeen = false;
    bool negative = false;
    bool digits = false;
    bool point = false;
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        // Blanks are skipped wherever they fall, so "1 2" reads as 12 and "- 3" as -3.
        if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n')
            continue;
        // A sign counts only once and only before any digit or point, so a later sign ends the
        // number: "1-2" gives 1 and "--4" gives 0.
        if ((c == u'-' || c == u'+') && !signSeen && number.empty()) {
            signSeen = true;
            negative = c == u'-';
        } else if (c >= u'0' && c <= u'9') {
            number.push_back(static_cast<char>(c));
            digits = true;
        } else if (c == u'.' && !point) {
            number.push_back('.');
            point = true;
        } else {
            break;
        }
    }
    // Text with no digits, such as "", "-" or ".", reads as 0.
    if (!digits)
        return 0.0;
    double value = 0;
    const std::errc ec =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed).ec;
    if (ec == std::errc::result_out_of_range) {
        // Out of range with a non-zero whole part is too large; otherwise it is too small to matter and reads as 0.
        const std::string_view whole = std::string_view(number).substr(0, number.find('.'));
        if (whole.find_first_not_of('0') != std::string_view::npos)
            return std::nullopt;
        return 0.0;
    }
    // Any other parse error also reads as 0.
    if (ec != std::errc())
        return 0.0;
    return negative ? -value : value;
}

double roundHalfEven(double value)
{
    // Measuring from the floor makes negatives work too: -1.5 has floor -2 and diff 0.5, and
    // fmod(-2, 2) is zero, so it gives -2.
    const double down = std::floor(value);
    const double diff = value - down;
    if (diff > 0.5)
        return down + 1;
    if (diff < 0.5)
        return down;
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

QString numberForm(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == 0)
        return QStringLiteral("0");
    // 15 significant digits in scientific form give the digits and the exponent after rounding.
    char buf[64];
    // Precision 14 after the point gives 15 significant digits, already rounded: 0.01 becomes
    // "1.00000000000000e-02".
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const std::string sci(buf, res.ptr);
    const auto e = sci.find('e');
    // The first digit and the fraction digits, with the point skipped. For 0.01 this is "1"
    // followed by fourteen zeros, trimmed below to "1".
    std::string digits = sci.substr(0, 1) + sci.substr(2, e - 2);
    const int exponent = std::stoi(sci.substr(e + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = value < 0 ? "-" : "";
    // The exponent form is chosen by the exponent after rounding. For 1.5E20 the digits are "15"
    // and the exponent is 20, giving "1.5E+20".
    if (exponent < -4 || exponent >= 15) {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        out += exponent < 0 ? "E-" : "E+";
        const std::string expDigits = std::to_string(std::abs(exponent));
        out += (expDigits.size() < 2 ? "0" : "") + expDigits;
    } else if (exponent < 0) {
        // A small number gets -exponent-1 zeros after the point and no zero before it, so exponent
        // -2 with digits "1" gives ".01".
        out += "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        const auto intLen = static_cast<std::size_t>(exponent) + 1;
        // Missing whole digits are padded with zeros: digits "12" with exponent 3 give "1200".
        // Otherwise the point goes after exponent+1 digits: "12345" with exponent 3 gives
        // "1234.5".
        if (digits.size() <= intLen) {
            out += digits + std::string(intLen - digits.size(), '0');
        } else {
            out += digits.substr(0, intLen) + "." + digits.substr(intLen);
        }
    }
    return QString::fromLatin1(out);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The number at the start of a text, read the same way whatever the user's locale: blanks anywhere are ignored, then
// an optional sign, digits and at most one "." are read as far as they go. A text that does not begin with a number
// gives 0 ("12abc" gives 12, ".5" one half). Only a number too large for a double gives no result.
std::optional<double> LeadingNumber(QStringView text);

// Rounds to the nearest whole number, halves to the even one (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
double roundHalfEven(double value);

// The number as the game's files write it: "." as the decimal point, "-" for negatives, at most 15 significant
// digits, no trailing zeros and no zero before the point (.5, .01, 7, -2.25). Magnitudes below 0.0001 and from
// 10^15 up take an exponent form with at least two exponent digits (1E-05, 1.5E+20).
QString numberForm(double value);

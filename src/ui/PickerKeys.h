// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QEvent;
class QLineEdit;

// A field that fills from a file dialog opens it from the keyboard as a list does (Alt+Down, F4), and offers it as a
// button at its end, which screen readers present as the field's action.
bool isPickerKey(const QEvent* event);
void offerPicker(QLineEdit& field, const QString& caption, std::function<void()> pick);

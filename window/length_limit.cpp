// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/length_limit.h"

#include <QApplication>
#include <QValidator>

#include <limits>

namespace velmora {
namespace {

// A validator, not setMaxLength, which would keep the start of a long paste and drop the rest.
class LengthValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        return input.size() > kBoxLengthLimit ? Invalid : Acceptable;
    }
};

} // namespace

void LimitLength(QLineEdit& box) {
    // Qt's own maximum, 32767 by default, would cut a long paste down to its start before the
    // validator could refuse it whole.
    box.setMaxLength(std::numeric_limits<int>::max());
    box.setValidator(new LengthValidator(&box));
    QObject::connect(&box, &QLineEdit::inputRejected, &box, [] { QApplication::beep(); });
}

} // namespace velmora

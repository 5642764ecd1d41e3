// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/length_limit.h"

#include <QValidator>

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
    box.setValidator(new LengthValidator(&box));
}

} // namespace velmora

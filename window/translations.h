// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QTranslator>

#include <functional>

namespace velmora {

// Reads one environment variable; empty when it is not set.
using Environment = std::function<QByteArray(const char* name)>;

QByteArray ProcessEnvironment(const char* name);

// The language the program speaks, as a code like "de", or empty for English, the language its
// texts are written in. The desktop's choice is read as gettext reads it: the locale is the
// first set of LC_ALL, LC_MESSAGES and LANG; with none, or with C or POSIX, it is English;
// otherwise the languages listed in LANGUAGE come first, then the locale's own, and the first
// that is English or has a translation wins.
QString TranslationLanguage(const Environment& environment = ProcessEnvironment);

// A text of the program's own, as the sources write it, in the language installed by
// Translations; as written where it has no translation.
QString FormText(const char* english);

// Puts the program's texts, and Qt's own such as the OK button where Qt's translations are
// installed, into the language for as long as it lives. English leaves every text as written.
class Translations {
public:
    explicit Translations(const QString& language);

private:
    QTranslator own_;
    QTranslator qt_;
};

} // namespace velmora

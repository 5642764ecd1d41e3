// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/translations.h"

#include "services/translatable.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QList>

namespace velmora {
namespace {

// Where the build puts the program's translations among its resources.
const QString kTranslationsPath = QStringLiteral(":/translations");

// The base name of the program's own translation file: "de" gives "velmora_de"; HasTranslation
// adds the folder and ".qm" itself.
QString OwnFile(const QString& language) {
    return QStringLiteral("velmora_") + language;
}

// "de_AT.UTF-8@euro" names the language "de".
QString LanguageOf(const QByteArray& locale) {
    qsizetype end = 0;
    // Stops at the first '_', '.' or '@'; a locale with none of them is taken whole, then
    // lowercased, so "EN" becomes "en".
    while (end < locale.size() && !QByteArray("_.@").contains(locale[end])) {
        ++end;
    }
    return QString::fromLatin1(locale.left(end)).toLower();
}

bool HasTranslation(const QString& language) {
    return QFile::exists(kTranslationsPath + u'/' + OwnFile(language) + QStringLiteral(".qm"));
}

} // namespace

QString FormText(const char* english) {
    return QCoreApplication::translate(kFormContext, english);
}

QByteArray ProcessEnvironment(const char* name) {
    return qgetenv(name);
}

QString TranslationLanguage(const Environment& environment) {
    QByteArray locale;
    // The first non-empty one wins: LC_ALL unset, LC_MESSAGES empty and LANG "de_DE" give "de_DE".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment(name);
        if (!locale.isEmpty()) {
            break;
        }
    }
    // As gettext does, LANGUAGE counts only once a locale other than plain C is set.
    if (locale.isEmpty() || locale == "C" || locale == "POSIX") {
        return {};
    }
    // An unset LANGUAGE splits into one empty entry, which the loop passes over, so the locale
    // alone decides.
    QList<QByteArray> wanted = environment("LANGUAGE").split(':');
    wanted.append(locale);
    for (const QByteArray& entry : wanted) {
        const QString language = LanguageOf(entry);
        // English ends the search even ahead of a later translated entry: LANGUAGE "en:de" keeps
        // English.
        if (language == u"en") {
            return {};
        }
        if (!language.isEmpty() && HasTranslation(language)) {
            return language;
        }
    }
    return {};
}

Translations::Translations(const QString& language) {
    if (language.isEmpty()) {
        return;
    }
    // Each translator is installed only if its file loads, so a missing Qt translation still
    // leaves the program's own texts translated.
    if (own_.load(OwnFile(language), kTranslationsPath)) {
        QCoreApplication::installTranslator(&own_);
    }
    if (qt_.load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt_);
    }
}

} // namespace velmora

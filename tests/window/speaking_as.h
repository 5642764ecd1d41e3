// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/scoped_environment.h"
#include "tests/window/program.h"
#include "window/translations.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace velmora::test {

// Environment variables by name and value.
using Variables = std::vector<std::pair<const char*, const char*>>;

// For as long as it lives, the program runs on a desktop whose locale variables are only the
// ones given, and speaks the language they choose, as the program picks it at start.
class SpeakingAs {
public:
    explicit SpeakingAs(const Variables& environment);

    SpeakingAs(const SpeakingAs&) = delete;
    SpeakingAs& operator=(const SpeakingAs&) = delete;

private:
    // Declared first so that it goes last, once the translations are gone.
    ScopedEnvironment environment_;
    std::unique_ptr<Translations> translations_;
};

// Every language the program is translated into, as the build lists them.
inline constexpr const char* kTranslatedLanguages[] = {TRANSLATION_LANGUAGES};

// A language's translation file in the source tree: each English text and its translation.
// Empty for English.
using Catalogue = QHash<QString, QString>;
Catalogue ReadCatalogue(const QString& language);

// Each message the window can show, with what makes the program show it.
struct Message {
    const char* name;
    const char* prompt;
    const char* title;
    std::function<void(Program&)> raise;
};

extern const std::vector<Message> kMessages;

} // namespace velmora::test

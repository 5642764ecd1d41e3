// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/case_name.h"
#include "tests/window/program.h"
#include "tests/window/speaking_as.h"
#include "window/translations.h"

#include <QAccessible>
#include <QLibraryInfo>
#include <QPushButton>
#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velmora::test {
namespace {

// One desktop: a case name, the variables it sets, and the translation language the program should
// pick from them.
struct Choice {
    const char* name;
    Variables environment;
    const char* language; // empty for English
};

// The rows expect the following: a LANGUAGE list is honoured only when the locale itself is set
// and is not C or POSIX; LC_ALL wins over LC_MESSAGES, which wins over LANG; territory, codeset
// and modifier are dropped; list entries are tried in order, skipping empty and untranslated ones;
// English found first ends the search; and an empty LANGUAGE falls back to the locale.
const Choice kChoices[] = {
    {"LANGUAGE_de_over_en_US", {{"LANGUAGE", "de"}, {"LANG", "en_US.UTF-8"}}, "de"},
    {"LANGUAGE_de_over_C_UTF8", {{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}, "de"},
    {"LANGUAGE_de_with_no_locale", {{"LANGUAGE", "de"}}, ""},
    {"LANGUAGE_de_under_LANG_C", {{"LANGUAGE", "de"}, {"LANG", "C"}}, ""},
    {"LANGUAGE_de_under_LC_ALL_POSIX", {{"LANGUAGE", "de"}, {"LC_ALL", "POSIX"}}, ""},
    {"LANG_C_UTF8", {{"LANG", "C.UTF-8"}}, ""},
    {"LANG_fr_FR", {{"LANG", "fr_FR.UTF-8"}}, "fr"},
    {"LANG_fr_CA_with_a_modifier", {{"LANG", "fr_CA.UTF-8@euro"}}, "fr"},
    // A modifier may follow the language with no territory or codeset between.
    {"LANGUAGE_de_with_a_modifier", {{"LANGUAGE", "de@euro"}, {"LANG", "en_US.UTF-8"}}, "de"},
    {"LC_MESSAGES_es_over_LANG_de",
     {{"LC_MESSAGES", "es_ES.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
     "es"},
    {"LC_ALL_de_over_LC_MESSAGES_fr",
     {{"LC_ALL", "de_AT.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}},
     "de"},
    {"LC_ALL_C_over_LANG_de", {{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, ""},
    {"LANG_en_US", {{"LANG", "en_US.UTF-8"}}, ""},
    {"LANGUAGE_en_GB_before_de", {{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}}, ""},
    {"LANGUAGE_untranslated_then_es", {{"LANGUAGE", "pt_BR::es"}, {"LANG", "pt_BR.UTF-8"}}, "es"},
    {"LANG_untranslated", {{"LANG", "pt_BR.UTF-8"}}, ""},
    {"LANGUAGE_fr_then_de_over_en_US", {{"LANGUAGE", "fr:de"}, {"LANG", "en_US.UTF-8"}}, "fr"},
    {"LANGUAGE_empty_LANG_es_MX", {{"LANGUAGE", ""}, {"LANG", "es_MX.UTF-8"}}, "es"},
};

// TranslationLanguage is given a lookup over the row's variables instead of the process
// environment, so the rows need no SpeakingAs and change nothing.
TEST(TranslationLanguage, IsReadFromTheEnvironmentAsGettextReadsIt) {
    for (const Choice& choice : kChoices) {
        const std::map<std::string, QByteArray> variables(choice.environment.begin(),
                                                          choice.environment.end());
        const auto environment = [&variables](const char* name) {
            const auto found = variables.find(name);
            // A variable the row does not set reads as an empty QByteArray.
            return found == variables.end() ? QByteArray() : found->second;
        };
        EXPECT_EQ(TranslationLanguage(environment), choice.language) << choice.name;
    }
}

// Each language the program is translated into, as a desktop asks for it, and English on two
// desktops that ask for none.
std::vector<Case<Choice>> Desktops() {
    // Each translated language is used as its own case name and asked for through LANGUAGE over an
    // English locale.
    std::vector<Case<Choice>> rows;
    for (const char* language : kTranslatedLanguages) {
        rows.emplace_back(
            Choice{language, {{"LANGUAGE", language}, {"LANG", "en_US.UTF-8"}}, language});
    }
    // LANGUAGE asks for German here, but LANG=C overrides it, so English is expected.
    rows.emplace_back(Choice{"EnglishUnderC", {{"LANG", "C"}, {"LANGUAGE", "de"}}, ""});
    rows.emplace_back(Choice{"EnglishUnderEnUS", {{"LC_ALL", "en_US.UTF-8"}}, ""});
    return rows;
}

class InEveryLanguage : public TableTest<Choice> {
protected:
    // Members are built in declaration order, so the environment is set before anything else, and
    // language is set before the catalogue initializer reads it.
    InEveryLanguage() : desktop(GetParam().environment), language(GetParam().language) {}

    // What the user should see for an English text: the text itself in English, else the
    // translation the source tree's translation file gives it.
    QString Expected(const QString& english) const {
        if (language.isEmpty()) {
            return english;
        }
        // A text missing from the catalogue fails here, and the empty value returned then fails
        // the caller's comparison as well.
        EXPECT_TRUE(catalogue.contains(english)) << english.toStdString();
        return catalogue.value(english);
    }

    SpeakingAs desktop;
    QString language;
    Catalogue catalogue = ReadCatalogue(language);
};

// Reads the text that assistive tools receive; a control that is not found fails the test and
// yields an empty string.
QString Named(const VelmoraWindow& window, const char* name, QAccessible::Text text) {
    auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control ? QAccessible::queryAccessibleInterface(control)->text(text) : QString();
}

// Buttons and labels are read directly; any other control, or a missing one, fails the test and
// yields an empty string.
QString Shown(const VelmoraWindow& window, const char* name) {
    auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        return button->text();
    }
    auto* label = qobject_cast<QLabel*>(control);
    EXPECT_NE(label, nullptr) << name;
    return label ? label->text() : QString();
}

// One text in the window: where it is for the failure message, how to read it, and its English
// source.
struct WindowText {
    const char* where;
    std::function<QString(const VelmoraWindow&)> shown;
    const char* english;
};

const QString kVersion = QStringLiteral(PROJECT_VERSION);

TEST_P(InEveryLanguage, TheWindowShowsEachCaptionAndNameInThatLanguage) {
    Program program;
    using A = QAccessible::Text;
    // Both helpers capture the name by value, since the closures they return are stored in texts
    // and outlive the helper call.
    const auto shown = [](const char* name) {
        return [name](const VelmoraWindow& window) { return Shown(window, name); };
    };
    const auto spoken = [](const char* name, A text) {
        return [name, text](const VelmoraWindow& window) { return Named(window, name, text); };
    };
    const WindowText texts[] = {
        {"title", [](const VelmoraWindow& window) { return window.windowTitle(); }, "Velmora"},
        {"cmdCalculate", shown("cmdCalculate"), "Calculate"},
        {"cmdProof", shown("cmdProof"), "Proof"},
        {"cmdClear", shown("cmdClear"), "Clear"},
        {"cmdClose", shown("cmdClose"), "Close"},
        {"Label1", shown("Label1"), "VELMORA"},
        {"Label2", shown("Label2"), "v%1"},
        {"txtNthRoot name", spoken("txtNthRoot", A::Name), "Root index N"},
        {"txtStartNumber name", spoken("txtStartNumber", A::Name), "Number to take the root of"},
        {"Label2 name", spoken("Label2", A::Name), "Version %1"},
        {"lblResult description", spoken("lblResult", A::Description),
         "Result: the N-th root of the number"},
        {"lblSameNumber description", spoken("lblSameNumber", A::Description), "Proof: the root"},
        {"lblNPower description", spoken("lblNPower", A::Description), "Proof: the power N"},
        {"lblCheckNumber description", spoken("lblCheckNumber", A::Description),
         "Proof: the root raised to the power N"},
    };
    for (const WindowText& text : texts) {
        QString expected = Expected(QString::fromUtf8(text.english));
        // The version is filled in after translation, so %1 stays wherever the translator placed
        // it.
        if (expected.contains(QStringLiteral("%1"))) {
            expected = expected.arg(kVersion);
        }
        EXPECT_EQ(text.shown(program.window), expected) << text.where;
    }
    // The equality alone would still pass for a translation that drops %1, so the version is
    // checked separately.
    EXPECT_TRUE(Shown(program.window, "Label2").contains(kVersion));
}

TEST_P(InEveryLanguage, TheCopyMenuAndTheProofRowMessageAreInThatLanguage) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    // Wrapped as a Message, the caption is translated; the plain number set next is shown exactly
    // as given.
    program.real.SetCaption(ResultLabel::lblCheckNumber, velmora::Message(u"Too large to show"));
    EXPECT_EQ(program.Caption(ResultLabel::lblCheckNumber), Expected("Too large to show"));
    // A number has no translation and shows as it came.
    program.real.SetCaption(ResultLabel::lblResult, u"1.5");
    EXPECT_EQ(program.Caption(ResultLabel::lblResult), "1.5");

    QMenu* menu = program.OpenMenu(program.window.Label(ResultLabel::lblResult));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    // The catalogue key includes the mnemonic ampersand, so "&Copy" is looked up rather than
    // "Copy".
    EXPECT_EQ(menu->actions()[0]->text(), Expected("&Copy"));
    // Closing the menu stops it from staying open over later steps.
    menu->close();
}

// The form's root index and the window's own texts are words too; an index pasted as one of them
// is the user's text, shown as the box holds it and never translated.
TEST_P(InEveryLanguage, AnIndexPastedAsOneOfTheProgramsTextsShowsAsPasted) {
    Program program;
    // The English texts are the keys of the first translated language's file; the assertion makes
    // sure the loop does not pass with nothing to check.
    const QList<QString> english = ReadCatalogue(kTranslatedLanguages[0]).keys();
    ASSERT_FALSE(english.isEmpty());
    for (const QString& text : english) {
        program.real.SetText(TextBox::txtNthRoot, text.toStdU16String());
        program.real.SetText(TextBox::txtStartNumber, u"1");
        // The click handler is called directly, and the power label must show the pasted index
        // unchanged, never a translation of it.
        program.form.cmdCalculate_Click();
        EXPECT_EQ(program.Caption(ResultLabel::lblNPower).toStdString(), text.toStdString());
    }
}

// Qt's own word for the OK button in the language, where Qt's translations are installed.
QString QtOk(const QString& language) {
    // English, or a language for which Qt's own qtbase translation is not installed, expects Qt's
    // untranslated "OK".
    QTranslator qt;
    if (language.isEmpty() || !qt.load(QStringLiteral("qtbase_") + language,
                                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return QStringLiteral("OK");
    }
    return qt.translate("QPlatformTheme", "OK");
}

TEST_P(InEveryLanguage, EveryMessageShowsItsPromptTitleAndOkButtonInThatLanguage) {
    const QString ok = QtOk(language);
    for (const Message& message : kMessages) {
        // A fresh Program for each message, so no box or typed text carries over from the previous
        // one.
        Program program;
        ASSERT_TRUE(program.ShowActive());
        QString okShown;
        // The callback runs while the box is up, which is the only time its OK button can be read.
        BoxWatcher watcher([&okShown] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            okShown = box->button(QMessageBox::Ok)->text();
        });
        message.raise(program);
        // Exactly one box must appear for each message; otherwise the reads that follow have
        // nothing to go on.
        ASSERT_EQ(watcher.Seen().size(), 1u) << message.name;
        const SeenBox& seen = watcher.Seen()[0];
        EXPECT_EQ(seen.title, Expected(QString::fromUtf8(message.title))) << message.name;
        // The box shows \n where the sources have \r\n, so the expected text is normalised the
        // same way.
        EXPECT_EQ(seen.text, Expected(QString::fromUtf8(message.prompt)).replace("\r\n", "\n"))
            << message.name;
        EXPECT_EQ(okShown, ok) << message.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, InEveryLanguage, ::testing::ValuesIn(Desktops()), CaseNames());

// The C library under a German locale writes a decimal comma; the program still reads and writes
// the point.
// Puts the C library's locale back however a test ends, so later tests keep the point.
class CLocaleGuard {
public:
    // The name is copied, since the string setlocale returns can be overwritten by a later call.
    CLocaleGuard() : saved_(std::setlocale(LC_ALL, nullptr)) {}
    ~CLocaleGuard() { std::setlocale(LC_ALL, saved_.c_str()); }

private:
    std::string saved_;
};

TEST(Translations, UnderAGermanDesktopNumbersKeepTheirPoint) {
    // LOCPATH points the C library at a locale directory whose German decimal point is a comma;
    // the guard is built after this, so it restores the locale before the environment is reset.
    const SpeakingAs german(Variables{{"LC_ALL", "de_DE.UTF-8"}, {"LOCPATH", COMMA_LOCALE_DIR}});
    const CLocaleGuard guard;
    // An empty name takes the locale from the environment just set; the assertions confirm that
    // the comma is really in force before the program starts.
    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr);
    ASSERT_EQ(*std::localeconv()->decimal_point, ',');

    Program program;
    ASSERT_TRUE(program.ShowActive());
    EXPECT_EQ(program.window.Button(CommandButton::cmdCalculate).text(),
              ReadCatalogue(QStringLiteral("de")).value(QStringLiteral("Calculate")));
    // This fails if the German catalogue gives the English word, which would make the comparison
    // above prove nothing.
    EXPECT_NE(program.window.Button(CommandButton::cmdCalculate).text(), "Calculate");
    program.Type("2");
    program.Key(Qt::Key_Tab);
    // The comma is refused with one beep, so the box holds "225".
    program.Type("2,25");
    EXPECT_EQ(program.BoxText(TextBox::txtStartNumber), "225");
    EXPECT_EQ(program.services.Beeps(), 1);
    // Set directly, then calculated: the square root of 2.25 is 1.5, and the proof raises it back
    // to 2.25.
    program.real.SetText(TextBox::txtStartNumber, u"2.25");
    program.Key(Qt::Key_Return);
    program.Click(program.window.Button(CommandButton::cmdProof));
    EXPECT_EQ(program.Caption(ResultLabel::lblResult), "1.5");
    EXPECT_EQ(program.Caption(ResultLabel::lblCheckNumber), "2.25");
    program.Click(program.window.Button(CommandButton::cmdClear));
    // An index of .5 squares the number: 1.44 to the power 2 is 2.0736.
    program.CalculateByKeys(".5", "1.44");
    EXPECT_EQ(program.Caption(ResultLabel::lblResult), "2.0736");
}

} // namespace
} // namespace velmora::test

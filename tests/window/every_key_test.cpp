// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/wiring.h"
#include "services/key_codes.h"
#include "tests/case_name.h"
#include "tests/window/program.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::test {
namespace {

// One key press as X11 sends it to a Qt window.
struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

std::string Describe(const Press& press) {
    std::string text;
    for (const QChar character : press.text) {
        text += "U+" + QString::number(character.unicode(), 16).toStdString() + " ";
    }
    return "key 0x" + QString::number(press.key, 16).toStdString() + " modifiers 0x" +
           QString::number(press.modifiers.toInt(), 16).toStdString() + " text " + text;
}

// A layout's main block, one character per key at each level (plain, Shift, AltGr), as X11's
// "us" and "de" give them; a combining accent stands for the dead key of that accent.
struct Layout {
    const char* name;
    std::u16string_view levels[3];
    // The keypad's decimal key with Num Lock on.
    Qt::Key keypadDecimal;
    const char16_t* keypadDecimalText;
};

const Layout kLayouts[] = {
    {"us",
     {u"`1234567890-=qwertyuiop[]asdfghjkl;'\\<zxcvbnm,./ ",
      u"~!@#$%^&*()_+QWERTYUIOP{}ASDFGHJKL:\"|>ZXCVBNM<>? ", u""},
     Qt::Key_Period,
     u"."},
    {"de",
     {u"\u03021234567890\u00df\u0301qwertzuiop\u00fc+asdfghjkl\u00f6\u00e4#<yxcvbnm,.- ",
      u"\u00b0!\"\u00a7$%&/()=?\u0300QWERTZUIOP\u00dc*ASDFGHJKL\u00d6\u00c4'>YXCVBNM;:_ ",
      u"\u2032\u00b9\u00b2\u00b3\u00bc\u00bd\u00ac{[]}\\\u0327@\u017f\u20ac\u00b6\u0167\u2190\u2193"
      u"\u2192\u00f8\u00fe\u0308~\u00e6\u017f\u00f0\u0111\u014b\u0127\u0323\u0138\u0142\u030b\u0302"
      u"\u2019|\u00bb\u00ab\u00a2\u201e\u201c\u201d\u00b5\u00b7\u2026\u2013 "},
     Qt::Key_Comma,
     u","},
};

const std::map<char16_t, Qt::Key> kDeadKeys = {
    {u'\u0300', Qt::Key_Dead_Grave},       {u'\u0301', Qt::Key_Dead_Acute},
    {u'\u0302', Qt::Key_Dead_Circumflex},  {u'\u0308', Qt::Key_Dead_Diaeresis},
    {u'\u030b', Qt::Key_Dead_Doubleacute}, {u'\u0323', Qt::Key_Dead_Belowdot},
    {u'\u0327', Qt::Key_Dead_Cedilla},
};

// Backspace, Escape and keys that type nothing; with the keypad modifier, the keypad with Num
// Lock off.
const Qt::Key kOtherKeys[] = {Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Insert,
                              Qt::Key_Home,      Qt::Key_End,    Qt::Key_Left,   Qt::Key_Right,
                              Qt::Key_Up,        Qt::Key_Down,   Qt::Key_PageUp, Qt::Key_Clear,
                              Qt::Key_F1};

// A set of modifiers held, with the level it picks and whether X11 turns the text into the ASCII
// control character where there is one. AltGr comes as Qt's group switch on X11, and as Ctrl
// with Alt from some remote desktops.
struct Held {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    int level;
    bool control;
};

const Held kHeld[] = {
    {"none", Qt::NoModifier, 0, false},
    {"Shift", Qt::ShiftModifier, 1, false},
    {"Ctrl", Qt::ControlModifier, 0, true},
    {"Ctrl+Shift", Qt::ControlModifier | Qt::ShiftModifier, 1, true},
    {"Alt", Qt::AltModifier, 0, false},
    {"Alt+Shift", Qt::AltModifier | Qt::ShiftModifier, 1, false},
    {"Meta", Qt::MetaModifier, 0, false},
    {"Meta+Shift", Qt::MetaModifier | Qt::ShiftModifier, 1, false},
    {"Ctrl+Alt", Qt::ControlModifier | Qt::AltModifier, 0, true},
    {"Ctrl+Meta", Qt::ControlModifier | Qt::MetaModifier, 0, true},
    {"Alt+Meta", Qt::AltModifier | Qt::MetaModifier, 0, false},
    {"AltGr", Qt::GroupSwitchModifier, 2, false},
    {"Ctrl+AltGr", Qt::ControlModifier | Qt::GroupSwitchModifier, 2, true},
    {"Alt+AltGr", Qt::AltModifier | Qt::GroupSwitchModifier, 2, false},
    {"AltGr as Ctrl+Alt", Qt::ControlModifier | Qt::AltModifier, 2, false},
};

QString WithControl(QString text) {
    if (text.size() != 1) {
        return text;
    }
    const char16_t c = text.front().unicode();
    if ((c >= u'@' && c < 0x7F) || c == u' ') {
        return QString(QChar(c & 0x1F));
    }
    if (c == u'2') {
        return QString(QChar(0));
    }
    if (c >= u'3' && c <= u'7') {
        return QString(QChar(c - u'3' + 0x1B));
    }
    if (c == u'8') {
        return QString(QChar(0x7F));
    }
    if (c == u'/') {
        return QString(QChar(0x1F));
    }
    return text;
}

// Every press of the layout's main block and keypad under every set of modifiers.
std::vector<Press> EveryPress(const Layout& layout) {
    std::vector<Press> presses;
    for (const Held& held : kHeld) {
        for (const char16_t character : layout.levels[held.level]) {
            if (const auto dead = kDeadKeys.find(character); dead != kDeadKeys.end()) {
                presses.push_back({dead->second, held.modifiers, QString()});
                continue;
            }
            const QString text(QChar{character});
            presses.push_back({static_cast<Qt::Key>(QChar(character).toUpper().unicode()),
                               held.modifiers, held.control ? WithControl(text) : text});
        }
        const Qt::KeyboardModifiers keypad = held.modifiers | Qt::KeypadModifier;
        for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
            const QString text(QChar{digit});
            presses.push_back(
                {static_cast<Qt::Key>(digit), keypad, held.control ? WithControl(text) : text});
        }
        presses.push_back(
            {layout.keypadDecimal, keypad, QString::fromUtf16(layout.keypadDecimalText)});
        // The keypad's operators keep their text under Ctrl: their key type takes it.
        for (const char16_t sign : std::u16string_view(u"+-*/")) {
            presses.push_back({static_cast<Qt::Key>(sign), keypad, QString(QChar{sign})});
        }
        for (const Qt::Key key : kOtherKeys) {
            presses.push_back({key, held.modifiers, QString()});
            presses.push_back({key, keypad, QString()});
        }
    }
    return presses;
}

// The form's services without message boxes and beeps, so that thousands of refused keys run
// in a moment.
class QuietServices : public FormServices {
public:
    explicit QuietServices(FormServices& real) : real_(real) {}

    Text GetText(TextBox box) const override { return real_.GetText(box); }
    void SetText(TextBox box, const Text& text) override { real_.SetText(box, text); }
    Text GetCaption(ResultLabel label) const override { return real_.GetCaption(label); }
    void SetCaption(ResultLabel label, const Text& caption) override {
        real_.SetCaption(label, caption);
    }
    void SetCaption(ResultLabel label, const velmora::Message& caption) override {
        real_.SetCaption(label, caption);
    }
    void SetFocus(TextBox box) override { real_.SetFocus(box); }
    void ShowInformation(const velmora::Message&, const velmora::Message&) override {}
    void Beep() override {}
    void EndProgram() override { real_.EndProgram(); }

private:
    FormServices& real_;
};

// A bell that keeps quiet for the same reason.
class QuietBell : public Bell {
public:
    void Ring() override {}
};

// The codes each key press raised, and the filter's verdict on each.
struct Judged {
    std::int16_t code;
    std::int16_t verdict;
};

// The program with quiet services and its boxes' KeyPress watched on the way to the form's
// filter.
class Watched {
public:
    Watched() {
        Bind(window_, form_);
        Watch(TextBox::txtNthRoot, &frmVelmora::txtNthRoot_KeyPress);
        Watch(TextBox::txtStartNumber, &frmVelmora::txtStartNumber_KeyPress);
    }

    bool ShowActive() {
        Show(window_);
        window_.activateWindow();
        return QTest::qWaitForWindowActive(&window_);
    }

    KeyBox& Box(TextBox box) { return window_.Box(box); }
    QWindow* Window() { return window_.windowHandle(); }

    std::vector<Judged> judged;

private:
    void Watch(TextBox box, void (frmVelmora::*handler)(std::int16_t&)) {
        window_.Box(box).SetKeyPress([this, handler](std::int16_t& KeyAscii) {
            const std::int16_t code = KeyAscii;
            (form_.*handler)(KeyAscii);
            judged.push_back({code, KeyAscii});
        });
    }

    QuietBell bell_;
    VelmoraWindow window_{bell_};
    QtFormServices real_{window_, bell_};
    QuietServices services_{real_};
    frmVelmora form_{services_};
};

// The text the filter's verdicts allow: a taken digit or point at the caret, a deletion for a
// taken Backspace, nothing for a refusal.
QString Allowed(QString text, int caret, const std::vector<Judged>& judged) {
    for (const Judged& one : judged) {
        if (one.verdict == kBackspace && caret > 0) {
            text.remove(--caret, 1);
        } else if ((one.verdict >= kDigitZero && one.verdict <= kDigitNine) ||
                   one.verdict == kDecimalPoint) {
            text.insert(caret++, QChar(static_cast<char16_t>(one.verdict)));
        }
    }
    return text;
}

bool IsCommand(Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return held != Qt::NoModifier && held != (Qt::ControlModifier | Qt::AltModifier);
}

std::string Some(const std::vector<std::string>& presses) {
    std::string some = std::to_string(presses.size()) + " presses, among them:";
    for (std::size_t i = 0; i < presses.size() && i < 10; ++i) {
        some += "\n  " + presses[i];
    }
    return some;
}

class EveryKey : public TableTest<Layout> {};

// State: the index box empty, or the number box holding "1.5", with the caret at the end; the
// clipboard empty, since a paste is not typing. Action: one key press as the platform sends it.
TEST_P(EveryKey, ChangesABoxOnlyAsTheKeyFilterJudgesIt) {
    const Layout& layout = GetParam();
    Watched program;
    ASSERT_TRUE(program.ShowActive());
    QApplication::clipboard()->clear();
    const std::vector<Press> presses = EveryPress(layout);
    // Presses that changed the text otherwise than judged, and presses judged wrongly.
    std::vector<std::string> changed;
    std::vector<std::string> misjudged;
    for (const auto& [which, before] : {std::pair(TextBox::txtNthRoot, QString()),
                                        std::pair(TextBox::txtStartNumber, QString("1.5"))}) {
        KeyBox& box = program.Box(which);
        box.setFocus(Qt::OtherFocusReason);
        for (const Press& press : presses) {
            box.setText(before);
            program.judged.clear();
            QTest::sendKeyEvent(QTest::Click, program.Window(), press.key, press.text,
                                press.modifiers);
            const std::string what = Describe(press) + "in \"" + before.toStdString() + "\"";
            const bool typesCharacter =
                press.key <= Qt::Key_Escape || press.key == Qt::Key_Backspace;
            // Ctrl, Alt and Meta make a key a command, and the boxes have none but Ctrl+H.
            const bool command =
                typesCharacter && IsCommand(press.modifiers) && press.key != Qt::Key_Backspace &&
                !(press.key == Qt::Key_H && press.modifiers.testFlag(Qt::ControlModifier));
            if (box.text() != Allowed(before, before.size(), program.judged)) {
                changed.push_back(what + " gave \"" + box.text().toStdString() + "\"");
            } else if (program.judged.size() != (typesCharacter ? 1u : 0u)) {
                misjudged.push_back(what + " was judged " + std::to_string(program.judged.size()) +
                                    " times");
            } else if (command && program.judged[0].verdict != 0) {
                misjudged.push_back(what + " was taken");
            }
        }
    }
    EXPECT_TRUE(changed.empty()) << Some(changed);
    EXPECT_TRUE(misjudged.empty()) << Some(misjudged);
}

INSTANTIATE_TEST_SUITE_P(Keyboards, EveryKey, RowsOf(kLayouts), CaseNames());

// What the platform does with a dead key or Compose and the keys after it: it asks the focus
// object whether it takes input methods; if so it keeps the keys and commits the character they
// make, else every key arrives as it is.
struct Composed {
    const char* what;
    std::vector<Press> keys;
    QString character;
};

void Compose(Watched& program, const Composed& sequence) {
    QObject* focus = QGuiApplication::focusObject();
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(focus, &query);
    if (query.value(Qt::ImEnabled).toBool()) {
        QInputMethodEvent commit;
        commit.setCommitString(sequence.character);
        QApplication::sendEvent(focus, &commit);
        return;
    }
    for (const Press& press : sequence.keys) {
        QTest::sendKeyEvent(QTest::Click, program.Window(), press.key, press.text, press.modifiers);
    }
}

Press Plain(char16_t character) {
    return {static_cast<Qt::Key>(QChar(character).toUpper().unicode()), Qt::NoModifier,
            QString(QChar{character})};
}

Press Dead(Qt::Key key) {
    return {key, Qt::NoModifier, QString()};
}

const Composed kComposed[] = {
    {"Compose 1 2", {Dead(Qt::Key_Multi_key), Plain(u'1'), Plain(u'2')}, QStringLiteral("½")},
    {"Compose 3 4", {Dead(Qt::Key_Multi_key), Plain(u'3'), Plain(u'4')}, QStringLiteral("¾")},
    {"Compose . .", {Dead(Qt::Key_Multi_key), Plain(u'.'), Plain(u'.')}, QStringLiteral("…")},
    {"dead circumflex 2", {Dead(Qt::Key_Dead_Circumflex), Plain(u'2')}, QStringLiteral("²")},
    {"dead circumflex 1", {Dead(Qt::Key_Dead_Circumflex), Plain(u'1')}, QStringLiteral("¹")},
    {"dead acute e", {Dead(Qt::Key_Dead_Acute), Plain(u'e')}, QStringLiteral("é")},
    {"dead grave space", {Dead(Qt::Key_Dead_Grave), Plain(u' ')}, QStringLiteral("`")},
};

// State: a box holding "" or "1.5". Action: a sequence that composes one character.
TEST(Composing, ACharacterIsJudgedAsItselfAndTheKeysThatMadeItNever) {
    Watched program;
    ASSERT_TRUE(program.ShowActive());
    KeyBox& box = program.Box(TextBox::txtNthRoot);
    for (const QString& before : {QString(), QStringLiteral("1.5")}) {
        for (const Composed& sequence : kComposed) {
            box.setText(before);
            program.judged.clear();
            Compose(program, sequence);
            const std::string what =
                std::string(sequence.what) + " in \"" + before.toStdString() + "\"";
            ASSERT_EQ(program.judged.size(), 1u) << what;
            EXPECT_EQ(program.judged[0].code, sequence.character.front().unicode()) << what;
            EXPECT_EQ(program.judged[0].verdict, 0) << what;
            EXPECT_EQ(box.text(), before) << what;
        }
    }
}

} // namespace
} // namespace velmora::test

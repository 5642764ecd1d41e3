// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/window/desktop_font.h"
#include "tests/window/program.h"
#include "tests/window/speaking_as.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora::test {
namespace {

struct TranslatedFont {
    const char* family;
    int points;
    const char* language;
};

std::string CaseName(const TranslatedFont& row) {
    return CaseName(FontCase{row.family, row.points}) + "_" + row.language;
}

// Each translation at a desktop font of the family and size given.
class TranslatedAtDesktopFont : public DesktopFontOf<TranslatedFont> {
protected:
    SpeakingAs Translated() const {
        return SpeakingAs({{"LANGUAGE", GetParam().language}, {"LANG", "C.UTF-8"}});
    }
};

// Where the style draws a button's caption.
QRect CaptionRoom(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

TEST_P(TranslatedAtDesktopFont, ButtonCaptionsFitTheirButtons) {
    const SpeakingAs language = Translated();
    Program program;
    for (const CommandButton name : kEveryButton) {
        const QPushButton& button = program.window.Button(name);
        const QRect room = CaptionRoom(button);
        const QRect needed = button.fontMetrics().boundingRect(button.text());
        EXPECT_LE(needed.width(), room.width()) << button.text().toStdString();
        EXPECT_LE(button.fontMetrics().height(), room.height()) << button.text().toStdString();
    }
}

TEST_P(TranslatedAtDesktopFont, TheNoticeFitsItsBox) {
    const SpeakingAs language = Translated();
    Program program;
    const auto* notice = program.window.findChild<QLabel*>(QStringLiteral("Label2"));
    ASSERT_NE(notice, nullptr);
    const QRect needed = notice->fontMetrics().boundingRect(notice->contentsRect(),
                                                            notice->alignment(), notice->text());
    EXPECT_TRUE(notice->contentsRect().contains(needed))
        << needed.width() << "x" << needed.height();
}

TEST_P(TranslatedAtDesktopFont, TheProofRowMessageShowsWholeAtALegibleSize) {
    const SpeakingAs language = Translated();
    Program program;
    program.real.SetCaption(ResultLabel::lblCheckNumber, velmora::Message(u"Too large to show"));
    const AnswerLabel& label = program.window.Label(ResultLabel::lblCheckNumber);
    EXPECT_EQ(label.ShownText(), label.text());
    EXPECT_GE(QFontInfo(label.ShownFont()).pointSizeF(), kLegiblePointSize);
}

struct BoxLook {
    // The widest word of the prompt and the room the box gives a line of it.
    int widestWord = 0;
    int lineRoom = 0;
    // The height the prompt takes wrapped to that room, and the height the box gives it.
    int promptHeight = 0;
    int promptRoom = 0;
    QRect frame;
    QRect screen;
    int titleWidth = 0;
};

// How the message box looks: the room it gives its prompt, where it stands, and the width of its
// title in the desktop font made bold, as window frames commonly draw titles.
BoxLook Look(const Message& message) {
    Program program;
    EXPECT_TRUE(program.ShowActive());
    BoxLook look;
    BoxWatcher watcher([&look] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        const auto* prompt = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const QFontMetrics metrics = prompt->fontMetrics();
        for (const QString& word :
             prompt->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            look.widestWord = std::max(look.widestWord, metrics.horizontalAdvance(word));
        }
        look.lineRoom = prompt->contentsRect().width();
        look.promptHeight =
            metrics
                .boundingRect(QRect(0, 0, look.lineRoom, 100'000), Qt::TextWordWrap, prompt->text())
                .height();
        look.promptRoom = prompt->contentsRect().height();
        look.frame = box->frameGeometry();
        look.screen = box->screen()->availableGeometry();
        QFont title = box->font();
        title.setBold(true);
        look.titleWidth = QFontMetrics(title).horizontalAdvance(box->windowTitle());
    });
    message.raise(program);
    EXPECT_EQ(watcher.Seen().size(), 1u) << message.name;
    return look;
}

// The narrowest screen usual on desktops; from this width on Qt lets a message box grow to its
// full width before it wraps the prompt.
constexpr int kDesktopWidth = 1024;

// A title bar holds the window's icon and three buttons besides the title; each takes about one
// line's height.
constexpr int kTitleBarExtras = 4;

// A translation may be longer than its English, and the box may then wrap a line the English
// keeps whole: Qt wraps a prompt once the box would pass about half the screen, and the room left
// for the text there depends on the Qt version (Qt 6.8 draws a larger icon than 6.4). What a
// reader needs is the whole message: every word on one line, every line inside the box, the box
// on the screen, and its title whole.
TEST_P(TranslatedAtDesktopFont, EveryMessageShowsWholeOnTheScreenWithItsWholeTitle) {
    if (QGuiApplication::primaryScreen()->availableGeometry().width() < kDesktopWidth) {
        GTEST_SKIP() << "Qt narrows message boxes on a small screen; "
                        "translations_fit_on_a_desktop_screen runs this on a desktop's";
    }
    const int extras = kTitleBarExtras * QFontMetrics(desktop).height();
    const SpeakingAs language = Translated();
    for (const Message& message : kMessages) {
        const BoxLook look = Look(message);
        EXPECT_LE(look.widestWord, look.lineRoom) << message.name;
        EXPECT_LE(look.promptHeight, look.promptRoom) << message.name;
        EXPECT_TRUE(look.screen.contains(look.frame)) << message.name;
        EXPECT_LE(look.titleWidth + extras, look.frame.width()) << message.name;
    }
}

// DejaVu Sans and Noto Sans from 9 to 12 points, in each language.
std::vector<Case<TranslatedFont>> EveryTranslatedFont() {
    std::vector<Case<TranslatedFont>> rows;
    for (const char* family : {"DejaVu Sans", "Noto Sans"}) {
        for (int points = 9; points <= 12; ++points) {
            for (const char* language : kTranslatedLanguages) {
                rows.emplace_back(TranslatedFont{family, points, language});
            }
        }
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Fonts, TranslatedAtDesktopFont, ::testing::ValuesIn(EveryTranslatedFont()),
                         CaseNames());

} // namespace
} // namespace velmora::test

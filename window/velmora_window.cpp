// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/velmora_window.h"

#include "services/translatable.h"
#include "services/version.h"
#include "window/layout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace velmora {
namespace {

using layout::ControlSpec;
using layout::Kind;
using layout::TwipsToPixels;

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text of the layout in the user's language, with the version in place of %1.
QString Translated(std::string_view english) {
    if (english.empty()) {
        return {};
    }
    const QString shown = QCoreApplication::translate(kFormContext, std::string(english).c_str());
    return shown.contains(QStringLiteral("%1")) ? shown.arg(QStringLiteral(VELMORA_VERSION))
                                                : shown;
}

QRect PixelBox(const ControlSpec& entry) {
    return {TwipsToPixels(entry.left), TwipsToPixels(entry.top), TwipsToPixels(entry.width),
            TwipsToPixels(entry.height)};
}

Qt::Alignment AlignmentOf(layout::Align align) {
    return (align == layout::Align::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

QFont FontOf(const layout::FontSpec& entry) {
    QFont font;
    font.setFamilies({ToQString(entry.family)});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(entry.pointSize);
    font.setBold(entry.bold);
    return font;
}

QLabel* SetUpLabel(QLabel* label, const ControlSpec& entry) {
    const layout::Settings& settings = entry.settings;
    // Captions come from the boxes and must show as typed, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(Translated(entry.caption));
    label->setFocusPolicy(Qt::NoFocus);
    label->setAlignment(AlignmentOf(settings.align));
    if (settings.border) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    if (settings.background != layout::Background::Window) {
        // A role, not a colour, so that a change of colour scheme repaints it.
        label->setBackgroundRole(settings.background == layout::Background::HighlightedText
                                     ? QPalette::HighlightedText
                                     : QPalette::ToolTipBase);
        label->setAutoFillBackground(true);
    }
    if (settings.font) {
        label->setFont(FontOf(*settings.font));
    }
    return label;
}

QPushButton* CreateButton(const ControlSpec& entry, QWidget* parent) {
    auto* button = new QPushButton(Translated(entry.caption), parent);
    // A focused button takes Enter itself.
    button->setAutoDefault(true);
    button->setDefault(entry.settings.isDefault);
    return button;
}

KeyBox* CreateBox(const ControlSpec& entry, QWidget* parent) {
    auto* box = new KeyBox(parent);
    box->setAlignment(AlignmentOf(entry.settings.align));
    return box;
}

// Keeps the widget in the slot of the control enum's value that bears its name.
template <typename Control, typename Widget, std::size_t N>
Widget* Keep(std::array<Widget*, N>& kept, std::string_view name, Widget* widget) {
    for (std::size_t i = 0; i < N; ++i) {
        if (name == Name(static_cast<Control>(i))) {
            kept[i] = widget;
        }
    }
    return widget;
}

QLine PixelLine(const layout::LineSpec& entry) {
    return {TwipsToPixels(entry.x1), TwipsToPixels(entry.y1), TwipsToPixels(entry.x2),
            TwipsToPixels(entry.y2)};
}

QIcon ProgramIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/velmora-16.png"));
    icon.addFile(QStringLiteral(":/icons/velmora-32.png"));
    return icon;
}

} // namespace

VelmoraWindow::VelmoraWindow(Bell& bell) {
    const layout::WindowSpec& entry = layout::kWindow;
    setObjectName(QStringLiteral("frmVelmora"));
    setWindowTitle(Translated(entry.title));
    setWindowIcon(ProgramIcon());
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setGeometry(TwipsToPixels(entry.left), TwipsToPixels(entry.top), TwipsToPixels(entry.width),
                TwipsToPixels(entry.height));

    std::vector<std::pair<int, QWidget*>> focusable;
    for (const ControlSpec& control : layout::kControls) {
        QWidget* widget = CreateControl(control);
        widget->setObjectName(ToQString(control.name));
        widget->setGeometry(PixelBox(control));
        if (!control.settings.accessibleName.empty()) {
            widget->setAccessibleName(Translated(control.settings.accessibleName));
        }
        // On a label the name would hide the value, so what it shows is said as a description.
        widget->setAccessibleDescription(Translated(control.settings.accessibleDescription));
        if (control.settings.banner) {
            widget->adjustSize();
            // An odd pixel goes to the left, as in the laid-out box.
            widget->move((width() - widget->width() + 1) / 2, TwipsToPixels(control.top));
        }
        if (control.settings.isDefault) {
            defaultButton_ = qobject_cast<QPushButton*>(widget);
        }
        if (widget->focusPolicy() != Qt::NoFocus) {
            focusable.emplace_back(control.tabIndex, widget);
        }
    }
    std::sort(focusable.begin(), focusable.end());
    for (std::size_t i = 1; i < focusable.size(); ++i) {
        setTabOrder(focusable[i - 1].second, focusable[i].second);
    }

    // Outside a dialog Qt never gives the default back to a button that lost the focus.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, &VelmoraWindow::RestoreDefault);

    for (const layout::LineSpec& line : layout::kLines) {
        lines_.push_back({PixelLine(line), line.width});
    }
    for (KeyBox* box : boxes_) {
        connect(box, &QLineEdit::inputRejected, this, [&bell] { bell.Ring(); });
    }
}

QWidget* VelmoraWindow::CreateControl(const ControlSpec& entry) {
    if (entry.kind == Kind::CommandButton) {
        return Keep<CommandButton>(buttons_, entry.name, CreateButton(entry, this));
    }
    if (entry.kind == Kind::TextBox) {
        return Keep<TextBox>(boxes_, entry.name, CreateBox(entry, this));
    }
    if (entry.settings.answer) {
        return SetUpLabel(Keep<ResultLabel>(labels_, entry.name, new AnswerLabel(this)), entry);
    }
    return SetUpLabel(new QLabel(this), entry);
}

VelmoraWindow::~VelmoraWindow() {
    // QWidget moves the focus while it takes the controls down, when this part is already gone.
    disconnect(focusWatch_);
}

QPushButton& VelmoraWindow::Button(CommandButton button) const {
    return *buttons_[static_cast<std::size_t>(button)];
}

KeyBox& VelmoraWindow::Box(TextBox box) const {
    return *boxes_[static_cast<std::size_t>(box)];
}

AnswerLabel& VelmoraWindow::Label(ResultLabel label) const {
    return *labels_[static_cast<std::size_t>(label)];
}

void VelmoraWindow::RestoreDefault(QWidget*, QWidget* now) {
    if (!now || now->window() != this) {
        return;
    }
    // A focused button is the default itself; anywhere else the default button is.
    const auto* button = qobject_cast<QPushButton*>(now);
    defaultButton_->setDefault(!button || button == defaultButton_);
}

void VelmoraWindow::closeEvent(QCloseEvent* event) {
    // While a box is open the window takes nothing, its close box included. Qt holds back an
    // X11 close itself, but a Wayland compositor's close reaches the window all the same.
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != this) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void VelmoraWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // A focused button has taken its own Enter; any other Enter comes here from a text box.
    if (enter && !qobject_cast<QAbstractButton*>(focusWidget())) {
        defaultButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void VelmoraWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const PaintedLine& painted : lines_) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), painted.width, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(painted.line);
    }
}

} // namespace velmora

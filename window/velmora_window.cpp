// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/velmora_window.h"

#include "services/version.h"
#include "window/icon_pixels.h"
#include "window/layout.h"
#include "window/translations.h"
#include "window/whole_text.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <mutex>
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
    const QString shown = FormText(std::string(english).c_str());
    return shown.contains(QStringLiteral("%1")) ? shown.arg(QStringLiteral(VELMORA_VERSION))
                                                : shown;
}

// What the text of a control whose text changes is judged by: every glyph a result can be shown
// with, and those a box takes.
const QString kNumberGlyphs = QStringLiteral("0123456789.E+-");
const QString kTypedGlyphs = QStringLiteral("0123456789.");

// A result label's border, in pixels at the laid-out size.
constexpr int kBorderWidth = 1;

Q_LOGGING_CATEGORY(lcLayout, "velmora.layout")

QRect PixelBox(const ControlSpec& entry, int dotsPerInch) {
    return {TwipsToPixels(entry.left, dotsPerInch), TwipsToPixels(entry.top, dotsPerInch),
            TwipsToPixels(entry.width, dotsPerInch), TwipsToPixels(entry.height, dotsPerInch)};
}

int ScaledWidth(int pixels, int dotsPerInch) {
    return static_cast<int>(std::lround(layout::Scaled(pixels, dotsPerInch)));
}

// Left and right as drawn, whatever the desktop's direction: the alignment is part of the layout.
Qt::Alignment AlignmentOf(layout::Align align) {
    return (align == layout::Align::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute |
           Qt::AlignVCenter;
}

QFont FontOf(const layout::FontSpec& entry, int dotsPerInch) {
    QFont font;
    font.setFamilies({ToQString(entry.family)});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(layout::Scaled(entry.pointSize, dotsPerInch));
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
    }
    if (settings.background != layout::Background::Window) {
        // A role, not a colour, so that a change of colour scheme repaints it.
        label->setBackgroundRole(settings.background == layout::Background::HighlightedText
                                     ? QPalette::HighlightedText
                                     : QPalette::ToolTipBase);
        label->setAutoFillBackground(true);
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

QLine PixelLine(const layout::LineSpec& entry, int dotsPerInch) {
    return {TwipsToPixels(entry.x1, dotsPerInch), TwipsToPixels(entry.y1, dotsPerInch),
            TwipsToPixels(entry.x2, dotsPerInch), TwipsToPixels(entry.y2, dotsPerInch)};
}

// The window's frame around its client area: the window manager's, once it has said; until then
// a title bar two lines of the window's font high and a thin border, about what desktops draw.
QMargins FrameAround(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    if (handle && !handle->frameMargins().isNull()) {
        return handle->frameMargins();
    }
    constexpr int kBorder = 4;
    return {kBorder, 2 * window.fontMetrics().height(), kBorder, kBorder};
}

// A grown window moves back as far as it must for its frame to stay on the screen.
void KeepOnScreen(QRect& client, const QMargins& frame, const QScreen& screen) {
    const QRect area = screen.availableGeometry().marginsRemoved(frame);
    client.moveLeft(
        std::max(area.left(), std::min(client.left(), area.right() + 1 - client.width())));
    client.moveTop(
        std::max(area.top(), std::min(client.top(), area.bottom() + 1 - client.height())));
}

// A screen reader announces the window as a frame with its title, not as a plain filler.
QAccessibleInterface* WindowAccessible(const QString& className, QObject* object) {
    auto* window = qobject_cast<VelmoraWindow*>(object);
    if (!window || className != QLatin1String(VelmoraWindow::staticMetaObject.className())) {
        return nullptr;
    }
    return new QAccessibleWidget(window, QAccessible::Window);
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const icon_pixels::Image& image : icon_pixels::kImages) {
        icon.addPixmap(
            QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(image.argb), image.width,
                                      image.height, QImage::Format_ARGB32)));
    }
    return icon;
}

} // namespace

VelmoraWindow::VelmoraWindow(Bell& bell) {
    // Once for the program, before anything asks for the window's accessible interface.
    static std::once_flag accessibleFactory;
    std::call_once(accessibleFactory, [] { QAccessible::installFactory(WindowAccessible); });
    const layout::WindowSpec& entry = layout::kWindow;
    setObjectName(QStringLiteral("frmVelmora"));
    setWindowTitle(Translated(entry.title));
    setWindowIcon(ProgramIcon());
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // A formula reads left to right in every language: the boxes, labels and lines keep their
    // places and alignments under a right-to-left desktop.
    setLayoutDirection(Qt::LeftToRight);

    std::vector<std::pair<int, QWidget*>> focusable;
    for (const ControlSpec& control : layout::kControls) {
        QWidget* widget = placed_.emplace_back(CreateControl(control)).widget;
        widget->setObjectName(ToQString(control.name));
        if (!control.settings.accessibleName.empty()) {
            widget->setAccessibleName(Translated(control.settings.accessibleName));
        }
        // On a label the name would hide the value, so what it shows is said as a description.
        widget->setAccessibleDescription(Translated(control.settings.accessibleDescription));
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

    const int dotsPerInch = FittingDotsPerInch();
    QRect client(TwipsToPixels(entry.left, dotsPerInch), TwipsToPixels(entry.top, dotsPerInch),
                 width(), height());
    if (dotsPerInch != layout::kLaidOutDotsPerInch) {
        KeepOnScreen(client, FrameAround(*this), *screen());
    }
    setGeometry(client);

    // Outside a dialog Qt never gives the default back to a button that lost the focus.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, &VelmoraWindow::RestoreDefault);
    for (KeyBox* box : boxes_) {
        connect(box, &QLineEdit::inputRejected, this, [&bell] { bell.Ring(); });
    }
}

VelmoraWindow::PlacedControl VelmoraWindow::CreateControl(const ControlSpec& entry) {
    if (entry.kind == Kind::CommandButton) {
        QPushButton* button = Keep<CommandButton>(buttons_, entry.name, CreateButton(entry, this));
        return {&entry, button, [button] { return ShowsWhole(*button); }};
    }
    if (entry.kind == Kind::TextBox) {
        KeyBox* box = Keep<TextBox>(boxes_, entry.name, CreateBox(entry, this));
        return {&entry, box, [box] { return ShowsWholeInHeight(*box, kTypedGlyphs); }};
    }
    if (entry.settings.answer) {
        AnswerLabel* label = Keep<ResultLabel>(labels_, entry.name, new AnswerLabel(this));
        SetUpLabel(label, entry);
        return {&entry, label, [label] { return ShowsWholeInHeight(*label, kNumberGlyphs); }};
    }
    QLabel* label = SetUpLabel(new QLabel(this), entry);
    if (entry.settings.banner) {
        // The banner sizes itself to its caption.
        return {&entry, label, [] { return true; }};
    }
    return {&entry, label, [label] { return ShowsWhole(*label); }};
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

void VelmoraWindow::PlaceControls(int dotsPerInch) {
    for (const auto& [control, widget, showsWhole] : placed_) {
        widget->setGeometry(PixelBox(*control, dotsPerInch));
        if (control->settings.border) {
            static_cast<QFrame*>(widget)->setLineWidth(ScaledWidth(kBorderWidth, dotsPerInch));
        }
    }
}

void VelmoraWindow::LayOut(int dotsPerInch) {
    const layout::WindowSpec& entry = layout::kWindow;
    resize(TwipsToPixels(entry.width, dotsPerInch), TwipsToPixels(entry.height, dotsPerInch));
    PlaceControls(dotsPerInch);
    for (const auto& [control, widget, showsWhole] : placed_) {
        if (control->settings.font) {
            widget->setFont(FontOf(*control->settings.font, dotsPerInch));
        }
        if (control->settings.banner) {
            widget->adjustSize();
            // An odd pixel goes to the left, as in the laid-out box.
            widget->move((width() - widget->width() + 1) / 2,
                         TwipsToPixels(control->top, dotsPerInch));
        }
    }
    lines_.clear();
    for (const layout::LineSpec& line : layout::kLines) {
        lines_.push_back({PixelLine(line, dotsPerInch), ScaledWidth(line.width, dotsPerInch)});
    }
}

bool VelmoraWindow::ShowsEveryTextWhole() const {
    return std::all_of(placed_.begin(), placed_.end(),
                       [](const PlacedControl& placed) { return placed.showsWhole(); });
}

int VelmoraWindow::LargestDotsPerInch() const {
    // Never smaller than laid out, however small the screen.
    const QSize room = screen()->availableGeometry().size().shrunkBy(FrameAround(*this));
    const layout::WindowSpec& entry = layout::kWindow;
    int dotsPerInch = layout::kLaidOutDotsPerInch;
    while (TwipsToPixels(entry.width, dotsPerInch + 1) <= room.width() &&
           TwipsToPixels(entry.height, dotsPerInch + 1) <= room.height()) {
        ++dotsPerInch;
    }
    return dotsPerInch;
}

int VelmoraWindow::FittingDotsPerInch() {
    // The laid-out size while the desktop font fits it; else the smallest bigger layout, a dot
    // per inch at a time, that holds every text, as long as the window stays on the screen.
    // Pixel rounding makes the sizes that hold no unbroken range, so each one is tried.
    const int largest = LargestDotsPerInch();
    int dotsPerInch = layout::kLaidOutDotsPerInch;
    PlaceControls(dotsPerInch);
    while (!ShowsEveryTextWhole()) {
        if (dotsPerInch == largest) {
            // Every control stays on the screen and within reach; some text is cut.
            qCDebug(lcLayout,
                    "No layout that fits the screen shows every text whole at this "
                    "desktop font; taking the largest that fits, at %d dots per inch",
                    dotsPerInch);
            break;
        }
        PlaceControls(++dotsPerInch);
    }
    LayOut(dotsPerInch);
    return dotsPerInch;
}

void VelmoraWindow::changeEvent(QEvent* event) {
    // A new desktop font lays the window out again, where it stands.
    if (event->type() == QEvent::FontChange) {
        FittingDotsPerInch();
    }
    QWidget::changeEvent(event);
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

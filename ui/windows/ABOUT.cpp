#include "ui/windows/ABOUT.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "ui/app/FocusCues.h"
#include "ui/app/Fonts.h"
#include "ui/app/Text.h"
#include "ui/windows/Layout.h"

namespace kx {

namespace {

// Relative luminance as WCAG defines it.
double Luminance(const QColor& colour) {
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

// Contrast ratio of two colours, 1 (none) to 21 (black on white).
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Body text reads well from this ratio up.
constexpr double kReadableContrast = 4.5;

using layout::Text;

struct AboutLayout {
    const char* windowName;
    std::u16string_view title;
    QSize clientSize;
    const char* panelName;
    QRect panel;
    // In the panel: the picture, then the texts, each sized to its text.
    Text icon, productName, version, copyright;
    Text comments;  // word-wrapped: keeps its width and grows in height
    layout::Button ok;
};

constexpr AboutLayout Window{
    .windowName = "AboutBox",
    .title = u"About",
    .clientSize = {298, 218},
    .panelName = "Panel1",
    .panel = {8, 8, 281, 161},
    .icon = {"ProgramIcon", {}, {8, 8, 65, 57}},
    .productName = {"ProductName", u"Kestrix Calculations", {88, 16, 83, 13}},
    .version = {"Version", u"Version 0.1", {88, 40, 53, 13}},
    .copyright = {"Copyright", u"Copyright (C) 2026 Kestrix Calculations", {8, 80, 213, 13}},
    .comments = {"Comments", u"Comments", {8, 104, 49, 13}},
    .ok = {"OKButton", u"OK", {120, 178, 65, 33}},
};

}  // namespace

TAboutBox::TAboutBox() : Form(Placement::ScreenCenter) {
    setObjectName(QString::fromLatin1(Window.windowName));
    setWindowTitle(ToQString(Window.title));
    // A fixed dialog frame whose title bar has only a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(WindowFont(kMsSansSerifFamily, kEightPointPixels));
    ChooseTextColour();
    setFixedSize(Window.clientSize);
    CreatePanel();
    CreateOkButton();
}

// The panel with the program's name, version, copyright and comments.
void TAboutBox::CreatePanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QString::fromLatin1(Window.panelName));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(Window.panel);
    panel->setFocusPolicy(Qt::NoFocus);

    auto* icon = new QLabel(panel);  // no picture
    icon->setObjectName(QString::fromLatin1(Window.icon.name));
    icon->setGeometry(Window.icon.place);

    QLabel* productName = layout::MakeText(*panel, Window.productName);
    QLabel* version = layout::MakeText(*panel, Window.version);
    // Screen readers read a dialog's loose texts only from three words up
    // (shorter ones are taken for captions of controls): the product's name
    // carries its version, so both are heard as the box opens.
    productName->setAccessibleName(productName->text() + QStringLiteral(", ") + version->text());
    QLabel* copyright = layout::MakeText(*panel, Window.copyright);
    auto* comments = new QLabel(ToQString(Window.comments.text), panel);
    comments->setObjectName(QString::fromLatin1(Window.comments.name));
    comments->setTextFormat(Qt::PlainText);
    comments->setWordWrap(true);
    comments->setGeometry(Window.comments.place);
    // One word alone is not read either: the copyright line carries it.
    copyright->setAccessibleName(copyright->text() + QStringLiteral(", ") + comments->text());
    // A substitute font may be wider than the one the width was chosen for:
    // never narrower than the longest word, so no word is cut. Measured when
    // the box is first shown.
    BeforeFirstShow([comments, drawn = Window.comments.place.size()] {
        int width = drawn.width();
        for (const QString& word : comments->text().split(u' ', Qt::SkipEmptyParts))
            width = std::max(width, comments->fontMetrics().horizontalAdvance(word) + 1);
        comments->resize(width, std::max(drawn.height(), comments->heightForWidth(width)));
    });
}

void TAboutBox::CreateOkButton() {
    QPushButton* ok = layout::MakeButton(*this, Window.ok);
    ok->setDefault(true);
    MarkFocusPlainly(*ok, FocusMarkWhen::WithTheWindowsMarks);
    On(ok, &QPushButton::clicked, this, [this] { SetModalResult(ModalResult::Ok); });
    // Only the button takes the focus, and has it when the box opens.
    ok->setFocus();
    OnShow = [ok] { ok->setFocus(); };
}

// The text is black on the usual light button face. Where the theme's button
// face is dark, black would all but vanish: the theme's own text colour is
// used there, or white if even that reads poorly.
void TAboutBox::ChooseTextColour() {
    const QColor face = palette().color(backgroundRole());
    QColor text = Qt::black;
    if (Contrast(text, face) < kReadableContrast) {
        text = QApplication::palette(this).color(QPalette::WindowText);
        if (Contrast(text, face) < Contrast(Qt::white, face)) text = Qt::white;
    }
    // Only a real change is set, so the palette change this causes ends here.
    if (palette().color(QPalette::WindowText) == text) return;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, text);
    setPalette(p);
}

void TAboutBox::changeEvent(QEvent* e) {
    Form::changeEvent(e);
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::ApplicationPaletteChange) ChooseTextColour();
}

}  // namespace kx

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
#include "ui/widgets/Label.h"

namespace {

// A label that sizes itself to its text, as the box lays them out.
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
constexpr double ReadableContrast = 4.5;

}  // namespace

TAboutBox::TAboutBox() : kx::Form(kx::Placement::ScreenCenter) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    // A fixed dialog frame whose title bar has only a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(kx::WindowFont(kx::MsSansSerifFamily, kx::EightPointPixels));
    ChooseTextColour();
    SetClientSize(298, 218);
    setFixedSize(298, 218);

    CreatePanel();
    CreateOkButton();
}

// The panel with the program's name, version, copyright and comments.
void TAboutBox::CreatePanel() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(8, 8, 281, 161);
    Panel1->setFocusPolicy(Qt::NoFocus);

    ProgramIcon = new QLabel(Panel1);  // no picture
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(8, 8, 65, 57);

    ProductName = kx::MakeLabel(Panel1, "ProductName", QStringLiteral("Kestrix Calculations"), 88, 16, 83, 13);
    Version = kx::MakeLabel(Panel1, "Version", QStringLiteral("Version 0.1"), 88, 40, 53, 13);
    // Screen readers read a dialog's loose texts only from three words up
    // (shorter ones are taken for captions of controls): the product's name
    // carries its version, so both are heard as the box opens.
    ProductName->setAccessibleName(ProductName->text() + QStringLiteral(", ") + Version->text());
    Copyright = kx::MakeLabel(Panel1, "Copyright", QStringLiteral("Copyright (C) 2026 Kestrix Calculations"), 8, 80,
                          213, 13);
    // Word-wrapped: keeps its width and grows in height.
    Comments = new QLabel(QStringLiteral("Comments"), Panel1);
    Comments->setObjectName(QStringLiteral("Comments"));
    Comments->setTextFormat(Qt::PlainText);
    Comments->setWordWrap(true);
    Comments->setGeometry(8, 104, 49, 13);
    // One word alone is not read either: the copyright line carries it.
    Copyright->setAccessibleName(Copyright->text() + QStringLiteral(", ") + Comments->text());
    // A substitute font may be wider than the one the width was chosen for:
    // never narrower than the longest word, so no word is cut. Measured when
    // the box is first shown.
    BeforeFirstShow([this] {
        int width = 49;
        for (const QString& word : Comments->text().split(u' ', Qt::SkipEmptyParts))
            width = std::max(width, Comments->fontMetrics().horizontalAdvance(word) + 1);
        Comments->resize(width, std::max(13, Comments->heightForWidth(width)));
    });
}

void TAboutBox::CreateOkButton() {
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(120, 178, 65, 33);
    OKButton->setDefault(true);
    kx::MarkFocusPlainly(*OKButton, kx::FocusMarkWhen::WithTheWindowsMarks);
    kx::On(OKButton, &QPushButton::clicked, this, [this] { SetModalResult(kx::mrOk); });

    // Only the button takes the focus, and has it when the box opens.
    OKButton->setFocus();
    OnShow = [this] { OKButton->setFocus(); };
}

// The text is black on the usual light button face. Where the theme's button
// face is dark, black would all but vanish: the theme's own text colour is
// used there, or white if even that reads poorly.
void TAboutBox::ChooseTextColour() {
    const QColor face = palette().color(backgroundRole());
    QColor text = Qt::black;
    if (Contrast(text, face) < ReadableContrast) {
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
    kx::Form::changeEvent(e);
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::ApplicationPaletteChange) ChooseTextColour();
}

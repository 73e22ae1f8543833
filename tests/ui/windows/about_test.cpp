// The About box.
#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <functional>

#include "tests/ui/fixture.h"
#include "ui/windows/ABOUT.h"

namespace {

using AboutBoxTest = UiTest;

TEST_F(AboutBoxTest, Layout) {
    TAboutBox about;
    EXPECT_EQ(about.windowTitle(), "About");
    EXPECT_EQ(about.size(), QSize(298, 218));
    EXPECT_EQ(about.minimumSize(), about.maximumSize()) << "fixed frame";
    EXPECT_FALSE(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(about.ProductName->text(), "Kestrix Calculations");
    EXPECT_EQ(about.Version->text(), "Version 0.1");
    EXPECT_TRUE(about.Copyright->text().startsWith("Copyright"));
    EXPECT_EQ(about.Comments->text(), "Comments");
    EXPECT_EQ(about.OKButton->geometry(), QRect(120, 178, 65, 33));
    EXPECT_EQ(about.Panel1->geometry(), QRect(8, 8, 281, 161));
    EXPECT_TRUE(about.OKButton->isDefault());
}

// Black on the usual light button face; where the theme's face is dark the
// text stays readable, also when the theme changes while the box exists.
TEST_F(AboutBoxTest, TextReadableOnTheThemesButtonFace) {
    const QPalette saved = QApplication::palette();
    auto theme = [&](QColor face, QColor text) {
        QPalette p = saved;
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) p.setColor(role, face);
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText}) p.setColor(role, text);
        QApplication::setPalette(p);
    };
    struct Case {
        const char* name;
        QColor face, themeText;
        bool black;
    };
    const Case cases[] = {
        {"light", QColor(0xF0, 0xF0, 0xF0), QColor(0x30, 0x30, 0x30), true},
        {"classic grey", QColor(0xD4, 0xD0, 0xC8), QColor(0x00, 0x00, 0x80), true},
        {"dark", QColor(0x35, 0x35, 0x35), QColor(0xEE, 0xEE, 0xEE), false},
        {"dark with faint text", QColor(0x20, 0x20, 0x28), QColor(0x40, 0x40, 0x40), false},
    };
    auto check = [](const TAboutBox& about, const Case& c) {
        const QColor face = about.palette().color(about.backgroundRole());
        for (const QLabel* label : {about.ProductName, about.Version, about.Copyright, about.Comments}) {
            const QColor text = label->palette().color(label->foregroundRole());
            if (c.black) {
                EXPECT_EQ(text, QColor(Qt::black)) << c.name;
            }
            // Lightness apart by more than half the scale reads on any face.
            EXPECT_GT(std::abs(text.lightness() - face.lightness()), 128)
                << c.name << ": " << text.name().toStdString() << " on " << face.name().toStdString();
        }
    };
    for (const Case& c : cases) {
        theme(c.face, c.themeText);
        TAboutBox about;
        check(about, c);
    }
    // Switched while the box exists.
    theme(cases[0].face, cases[0].themeText);
    TAboutBox about;
    for (const Case& c : cases) {
        theme(c.face, c.themeText);
        QCoreApplication::processEvents();
        check(about, c);
    }
    QApplication::setPalette(saved);
}

TEST_F(AboutBoxTest, ModalResults) {
    TAboutBox about;
    const ModalCase cases[] = {
        {"OK button", [&](kx::Form&) { QTest::mouseClick(about.OKButton, Qt::LeftButton); return kx::mrNone; }, kx::mrOk},
        {"Enter", [&](kx::Form& f) { QTest::keyClick(&f, Qt::Key_Return); return kx::mrNone; }, kx::mrOk},
        {"close button", [](kx::Form& f) { f.close(); return kx::mrNone; }, kx::mrCancel},
        EscDoesNothing,
    };
    for (const ModalCase& c : cases) {
        bool focusOnOk = false;
        EXPECT_EQ(ShowModalAnd(about,
                               [&](kx::Form& f) {
                                   focusOnOk = about.focusWidget() == about.OKButton;
                                   return c.body(f);
                               }),
                  c.result)
            << c.how;
        EXPECT_TRUE(focusOnOk) << c.how;
        EXPECT_FALSE(about.isVisible()) << c.how;
    }
}

}  // namespace

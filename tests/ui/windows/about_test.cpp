// The About box.
#include <QApplication>
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <functional>

#include "tests/ui/fixture.h"
#include "tests/ui/windows/named.h"
#include "ui/windows/ABOUT.h"

namespace {

using AboutBoxTest = UiTest;

// The box as drawn: a 298 x 218 client area holding a sunken panel and the
// OK button below it; the picture and the four labels sit in the panel.
TEST_F(AboutBoxTest, Layout) {
    kx::TAboutBox about;
    auto* panel = Named<QFrame>(about, "Panel1");
    auto* icon = Named<QLabel>(about, "ProgramIcon");
    auto* productName = Named<QLabel>(about, "ProductName");
    auto* version = Named<QLabel>(about, "Version");
    auto* copyright = Named<QLabel>(about, "Copyright");
    auto* comments = Named<QLabel>(about, "Comments");
    auto* ok = Named<QPushButton>(about, "OKButton");
    EXPECT_EQ(about.windowTitle(), "About");
    EXPECT_EQ(about.size(), QSize(298, 218));  // the client area; the frame is the window manager's
    EXPECT_EQ(about.minimumSize(), about.maximumSize()) << "fixed frame";
    EXPECT_FALSE(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(panel->frameShadow(), QFrame::Sunken);

    // Left, top, width and height within the parent.
    const struct {
        QWidget* widget;
        QWidget* parent;
        QRect place;
    } places[] = {
        {panel, &about, {8, 8, 281, 161}},
        {icon, panel, {8, 8, 65, 57}},
        {ok, &about, {120, 178, 65, 33}},
    };
    for (const auto& p : places) {
        EXPECT_EQ(p.widget->parentWidget(), p.parent) << p.widget->objectName().toStdString();
        EXPECT_EQ(p.widget->geometry(), p.place) << p.widget->objectName().toStdString();
    }
    // Labels size themselves to their text: their left and top are fixed.
    const struct {
        QLabel* label;
        QPoint at;
        QString text;
    } labels[] = {
        {productName, {88, 16}, "Kestrix Calculations"},
        {version, {88, 40}, "Version 0.1"},
        {copyright, {8, 80}, {}},  // any copyright line
        {comments, {8, 104}, "Comments"},
    };
    auto checkLabels = [&](const char* when) {
        for (const auto& l : labels) {
            EXPECT_EQ(l.label->parentWidget(), panel) << l.label->objectName().toStdString();
            EXPECT_EQ(l.label->pos(), l.at) << l.label->objectName().toStdString() << ' ' << when;
            if (!l.text.isNull()) {
                EXPECT_EQ(l.label->text(), l.text);
            }
        }
    };
    checkLabels("as built");
    EXPECT_EQ(comments->size(), QSize(49, 13)) << "the word-wrapped label as drawn";
    EXPECT_TRUE(copyright->text().startsWith("Copyright"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(ok->text(), "OK");
    // Only the button takes the focus.
    for (const QWidget* w : about.findChildren<QWidget*>()) {
        if (w != ok) {
            EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << w->objectName().toStdString();
        }
    }

    ShowModalAnd(about, [&](kx::Form&) {
        checkLabels("when shown");
        // The word-wrapped label keeps its width of 49 (wider only for a
        // word that needs it) and its height of one line or more.
        EXPECT_GE(comments->width(), 49);
        EXPECT_GE(comments->height(), 13);
        EXPECT_TRUE(comments->wordWrap());
        return kx::ModalResult::Ok;
    });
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
    auto check = [](const kx::TAboutBox& about, const Case& c) {
        const QColor face = about.palette().color(about.backgroundRole());
        for (const char* name : {"ProductName", "Version", "Copyright", "Comments"}) {
            const QLabel* label = Named<QLabel>(about, name);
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
        kx::TAboutBox about;
        check(about, c);
    }
    // Switched while the box exists.
    theme(cases[0].face, cases[0].themeText);
    kx::TAboutBox about;
    for (const Case& c : cases) {
        theme(c.face, c.themeText);
        QCoreApplication::processEvents();
        check(about, c);
    }
    QApplication::setPalette(saved);
}

TEST_F(AboutBoxTest, ModalResults) {
    kx::TAboutBox about;
    QPushButton* ok = Named<QPushButton>(about, "OKButton");
    const ModalCase cases[] = {
        {"OK button", [&](kx::Form&) { QTest::mouseClick(ok, Qt::LeftButton); return kx::ModalResult::None; }, kx::ModalResult::Ok},
        {"Enter", [&](kx::Form& f) { QTest::keyClick(&f, Qt::Key_Return); return kx::ModalResult::None; }, kx::ModalResult::Ok},
        {"close button", [](kx::Form& f) { f.close(); return kx::ModalResult::None; }, kx::ModalResult::Cancel},
        EscDoesNothing,
    };
    for (const ModalCase& c : cases) {
        bool focusOnOk = false;
        EXPECT_EQ(ShowModalAnd(about,
                               [&](kx::Form& f) {
                                   focusOnOk = about.focusWidget() == ok;
                                   return c.body(f);
                               }),
                  c.result)
            << c.how;
        EXPECT_TRUE(focusOnOk) << c.how;
        EXPECT_FALSE(about.isVisible()) << c.how;
    }
}

}  // namespace

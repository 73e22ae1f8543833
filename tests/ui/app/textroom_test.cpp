// Room for every text: a window whose texts lack room grows by the least
// factor that gives it to them; one whose texts fit keeps its places.
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <memory>

#include "tests/ui/fixture.h"
#include "ui/app/TextRoom.h"
#include "ui/windows/ABOUT.h"
#include "ui/windows/Busbar10.h"
#include "ui/windows/Busbar12.h"
#include "ui/windows/Busbar13.h"
#include "ui/windows/Busbar7.h"
#include "ui/windows/Busbar8.h"
#include "ui/windows/Busbar9.h"
#include "ui/windows/Softstart.h"
#include "ui/windows/StaticPF.h"

namespace {

using TextRoomTest = UiTest;

// A window as the program draws one: places set by hand, sized to 96-dpi
// cells.
struct Drawn {
    QWidget window;
    QRadioButton* radio;
    QLabel* label;
    QListWidget* list;
    explicit Drawn(int radioWidth) {
        window.setFixedSize(200, 100);
        radio = new QRadioButton(QStringLiteral("Square Centimeter"), &window);
        radio->setGeometry(10, 10, radioWidth, 20);
        label = new QLabel(QStringLiteral("Motor KW"), &window);
        label->setGeometry(10, 40, 10, 13);
        label->adjustSize();
        list = new QListWidget(&window);
        list->addItem(QStringLiteral("2 Pole"));
        list->setGeometry(100, 40, 90, 50);
    }
};

TEST_F(TextRoomTest, AWindowWhoseTextsFitKeepsEveryPlace) {
    Drawn d(190);
    const QRect radio = d.radio->geometry(), label = d.label->geometry(), list = d.list->geometry();
    EXPECT_EQ(kx::GiveTextsRoom(d.window), kx::RoomScale{});
    EXPECT_EQ(d.window.size(), QSize(200, 100));
    EXPECT_EQ(d.radio->geometry(), radio);
    EXPECT_EQ(d.label->geometry(), label);
    EXPECT_EQ(d.list->geometry(), list);
}

TEST_F(TextRoomTest, ACutCaptionWidensTheWholeWindowByTheLeastFactor) {
    Drawn d(40);
    const int need = d.radio->sizeHint().width();
    ASSERT_GT(need, 40);
    const kx::RoomScale applied = kx::GiveTextsRoom(d.window);
    // The least factor, and a pixel of the window more against rounding.
    EXPECT_DOUBLE_EQ(applied.x, double(need) / 40 + 1.0 / 200);
    EXPECT_EQ(applied.y, 1.0);
    EXPECT_EQ(kx::RoomNeeded(d.window), kx::RoomScale{}) << "every text has its room";
    EXPECT_GE(d.radio->width(), need);
    // Scaled as a whole: the window and every place, heights unchanged.
    EXPECT_EQ(d.window.minimumSize(), d.window.maximumSize()) << "still fixed";
    EXPECT_GE(d.window.width(), int(200 * applied.x));
    EXPECT_EQ(d.window.height(), 100);
    EXPECT_EQ(d.list->x(), int(std::floor(100 * applied.x)));
    EXPECT_EQ(d.list->geometry().top(), 40);
    EXPECT_LE(d.list->geometry().right(), d.window.width() - 1) << "still inside the window";
}

TEST_F(TextRoomTest, ASqueezedLabelGetsItsFullWidthBack) {
    Drawn d(190);
    QFont squeezed = d.label->font();
    const int natural = d.label->width();
    squeezed.setStretch(60);
    d.label->setFont(squeezed);
    d.label->adjustSize();
    ASSERT_LT(d.label->width(), natural);
    const kx::RoomScale applied = kx::GiveTextsRoom(d.window);
    EXPECT_GT(applied.x, 1.0);
    EXPECT_EQ(d.label->font().stretch(), QFont::AnyStretch);
    EXPECT_EQ(d.label->width(), natural);
    EXPECT_EQ(kx::RoomNeeded(d.window), kx::RoomScale{});
}

TEST_F(TextRoomTest, AListItemCutOffWidensTheList) {
    Drawn d(190);
    d.list->setGeometry(100, 40, 20, 50);
    EXPECT_GT(kx::GiveTextsRoom(d.window).x, 1.0);
    EXPECT_EQ(kx::RoomNeeded(d.window), kx::RoomScale{});
}

// Every window of the program as first shown, with its texts given their
// room (on Windows as it is shown; elsewhere the windows keep their drawn
// places and squeeze a caption that runs wider): nothing a user reads is cut
// off or squeezed.
template <class T>
void ExpectRoomAsShown(TextRoomTest& test, std::function<kx::ModalResult(kx::Form&, std::function<kx::ModalResult(kx::Form&)>)> show) {
    auto window = std::make_unique<T>();
    show(*window, [](kx::Form& shown) {
#ifndef Q_OS_WIN
        kx::GiveTextsRoom(shown);
#endif
        const kx::RoomScale need = kx::RoomNeeded(shown);
        EXPECT_EQ(need, kx::RoomScale{}) << shown.objectName().toStdString() << " lacks room: x " << need.x
                                         << ", y " << need.y;
        return kx::ModalResult::Ok;
    });
    (void)test;
}

TEST_F(TextRoomTest, EveryWindowAsShownGivesEveryTextItsRoom) {
    auto show = [this](kx::Form& f, std::function<kx::ModalResult(kx::Form&)> body) { return ShowModalAnd(f, body); };
    ExpectRoomAsShown<kx::TAboutBox>(*this, show);
    ExpectRoomAsShown<kx::TStaticpfform>(*this, show);
    ExpectRoomAsShown<kx::TSoftStartSelect>(*this, show);
    ExpectRoomAsShown<kx::TLinConvert>(*this, show);
    ExpectRoomAsShown<kx::TAreaConvert>(*this, show);
    ExpectRoomAsShown<kx::TVolConvert>(*this, show);
    ExpectRoomAsShown<kx::TMassConvert>(*this, show);
    ExpectRoomAsShown<kx::TTorqueConvert>(*this, show);
    ExpectRoomAsShown<kx::TPressureConvert>(*this, show);
}

}  // namespace

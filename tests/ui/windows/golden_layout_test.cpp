// Every window against its layout as transcribed in tests/data/windows.txt:
// title, client size, frame, fonts, every component's kind, place, size and
// font, first texts, the tab chain and the first focus, the lists and the
// radio groups. The windows are built as the program builds them.
#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "tests/ui/fixture.h"
#include "tests/ui/windows/golden.h"
#include "ui/app/Form.h"
#include "ui/app/HelpContext.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/windows/ABOUT.h"
#include "ui/windows/Busbar10.h"
#include "ui/windows/Busbar12.h"
#include "ui/windows/Busbar13.h"
#include "ui/windows/Busbar7.h"
#include "ui/windows/Busbar8.h"
#include "ui/windows/Busbar9.h"
#include "ui/windows/Forms.h"
#include "ui/windows/SDIMAIN.h"
#include "ui/windows/Softstart.h"
#include "ui/windows/StaticPF.h"

namespace {

using Row = golden::QtRow;

// Each class of the layouts, made as a window alone (no creation handler run).
struct Class {
    const char* name;
    std::function<QWidget*()> make;
};
template <class T>
QWidget* Make() {
    return new T();
}
const Class Classes[] = {
    {"TSDIAppForm", Make<kx::TSDIAppForm>},       {"TAboutBox", Make<kx::TAboutBox>},
    {"TStaticpfform", Make<kx::TStaticpfform>},   {"TLinConvert", Make<kx::TLinConvert>},
    {"TMassConvert", Make<kx::TMassConvert>},     {"TAreaConvert", Make<kx::TAreaConvert>},
    {"TVolConvert", Make<kx::TVolConvert>},       {"TTorqueConvert", Make<kx::TTorqueConvert>},
    {"TPressureConvert", Make<kx::TPressureConvert>}, {"TSoftStartSelect", Make<kx::TSoftStartSelect>},
};

std::unique_ptr<QWidget> MakeAlone(const Row& window) {
    for (const Class& c : Classes)
        if (window[1] == QLatin1String(c.name)) return std::unique_ptr<QWidget>(c.make());
    ADD_FAILURE() << "no class " << window[1].toStdString();
    return nullptr;
}

// The menu bar stands above the client area of the main window only.
int ClientTop(const QWidget& window) {
    if (auto* main = qobject_cast<const QMainWindow*>(&window)) return main->menuWidget()->height();
    return 0;
}

// On Windows a window whose texts lack room in Windows' own fonts grows as a
// whole before it first shows (Form::Scaled); elsewhere it keeps the places
// drawn for it. Grown, a place's leading edges are scaled and rounded down,
// its trailing ones scaled and rounded up, so what touched still touches.
kx::RoomScale ScaleOf(const QWidget& window) {
    auto* form = dynamic_cast<const kx::Form*>(&window);
    return form ? form->Scaled() : kx::RoomScale{};
}
int Lead(int at, double f) { return int(std::floor(at * f + 1e-9)); }
int Trail(int at, double f) { return int(std::ceil(at * f - 1e-9)); }
QRect Grown(const QRect& r, kx::RoomScale s) {
    const int left = Lead(r.left(), s.x), top = Lead(r.top(), s.y);
    return QRect(left, top, Trail(r.left() + r.width(), s.x) - left, Trail(r.top() + r.height(), s.y) - top);
}

// A component by the name the layouts give it; "(panel of X)" is X's holder.
QWidget* Component(QWidget& window, const QString& name) {
    if (name.startsWith("(panel of ")) {
        QWidget* held = Component(window, name.mid(10).chopped(1));
        return held ? held->parentWidget() : nullptr;
    }
    return window.findChild<QWidget*>(name);
}

bool OfKind(QWidget* w, const QString& kind) {
    if (kind == "edit") return qobject_cast<QLineEdit*>(w);
    if (kind == "label" || kind == "picture") return qobject_cast<QLabel*>(w);
    if (kind == "radio") return dynamic_cast<kx::RadioGroup*>(w);
    if (kind == "list") return dynamic_cast<kx::ListBox*>(w);
    if (kind == "button") return qobject_cast<QPushButton*>(w);
    if (kind == "panel") return qobject_cast<QFrame*>(w) && !qobject_cast<QLabel*>(w);
    if (kind == "tool bar") return qobject_cast<QToolBar*>(w);
    if (kind == "status bar") return qobject_cast<QStatusBar*>(w);
    return false;
}

QString TextOf(QWidget* w) {
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(w)) return group->title();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    return {};
}

// The controls the Tab key visits in a window, in order, as its layout's tab
// orders give them: within a window or panel by tab order; a panel is
// visited through what it holds, a radio group through its selected item;
// labels, pictures and bars never take the focus.
QWidgetList ExpectedTabChain(QWidget& window, const QString& inside) {
    std::vector<const Row*> stops;
    for (const Row* row : golden::RowsOf(golden::QtRows("windows.txt", "Components"), window.objectName()))
        if ((*row)[3] == inside && !(*row)[9].isEmpty()) stops.push_back(row);
    std::stable_sort(stops.begin(), stops.end(), [](const Row* a, const Row* b) { return a->Int(9) < b->Int(9); });
    QWidgetList chain;
    for (const Row* row : stops) {
        const QString& kind = (*row)[2];
        QWidget* w = Component(window, (*row)[1]);
        if (!w) continue;
        if (kind == "edit" || kind == "list" || kind == "button") {
            chain << w;
        } else if (kind == "radio") {
            auto* group = static_cast<kx::RadioGroup*>(w);
            chain << group->Item(group->ItemIndex());
        } else if (kind == "panel") {
            chain << ExpectedTabChain(window, (*row)[1]);
        }
    }
    return chain;
}

// A radio group stacks its items in one column inside its frame, each as
// high as the others, together as high as the inside allows: what is left
// over is less than one pixel per item.
void ExpectItemsSpreadEvenly(kx::RadioGroup& group, const std::string& where) {
    const QRect inside = group.contentsRect();
    const int count = group.Count();
    ASSERT_GT(count, 0) << where;
    int covered = 0;
    for (int i = 0; i < count; ++i) {
        const QRect item = group.Item(i)->geometry();
        EXPECT_TRUE(inside.contains(item)) << where << " item " << i;
        EXPECT_EQ(item.height(), group.Item(0)->height()) << where << " item " << i;
        EXPECT_EQ(item.left(), group.Item(0)->x()) << where << " item " << i;
        if (i > 0) {
            EXPECT_EQ(item.top(), group.Item(i - 1)->geometry().bottom() + 1) << where << " item " << i;
        }
        covered += item.height();
    }
    EXPECT_GE(covered, inside.height() - count + 1) << where;
}

std::string NameOf(const QWidget* w) {
    if (!w) return "nothing";
    const QString name = w->objectName();
    return (name.isEmpty() ? QString(w->metaObject()->className()) + " " + TextOf(const_cast<QWidget*>(w)) : name)
        .toStdString();
}

class ProgramWindows : public UiTest {
protected:
    // The program's windows, created as at start-up; deleted last first.
    void CreateProgramWindows() {
        ASSERT_EQ(app().MainForm(), nullptr) << "a window of another test is still there";
        kx::CreateForms(app());
        for (const Row& row : golden::Windows()) {
            QWidget* made = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == row[0] && w->isWindow()) made = w;
            ASSERT_NE(made, nullptr) << row.Where();
            created.emplace_back(made);
        }
    }
    void TearDown() override {
        while (!created.empty()) created.pop_back();
        UiTest::TearDown();
    }
    QWidget& Created(const QString& name) {
        for (auto& w : created)
            if (w->objectName() == name) return *w;
        throw std::runtime_error("not created: " + name.toStdString());
    }

    // Runs body while the window is shown as the user first sees it: a tool
    // window modally, the main window as the program starts.
    void WhileShown(QWidget& w, const std::function<void()>& body) {
        if (auto* form = dynamic_cast<kx::Form*>(&w)) {
            ShowModalAnd(*form, [&](kx::Form&) {
                EXPECT_TRUE(QTest::qWaitForWindowActive(form));
                body();
                return kx::ModalResult::Cancel;
            });
        } else {
            w.show();
            w.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
            body();
            w.hide();
        }
    }

    std::vector<std::unique_ptr<QWidget>> created;
};

class GoldenLayout : public ProgramWindows, public ::testing::WithParamInterface<Row> {
protected:
    const Row& window() const { return GetParam(); }
};

// Title, client size, frame and title bar, font, help context.
TEST_P(GoldenLayout, Frame) {
    CreateProgramWindows();
    QWidget& w = Created(window()[0]);
    const std::string where = window().Where();
    EXPECT_EQ(w.windowTitle(), window()[2]) << where;
    WhileShown(w, [&] {
        const kx::RoomScale s = ScaleOf(w);
        EXPECT_EQ(w.size() - QSize(0, ClientTop(w)), QSize(Trail(window().Int(3), s.x), Trail(window().Int(4), s.y)))
            << where;
    });
    const QString& frame = window()[5];
    if (!frame.isEmpty()) {
        EXPECT_EQ(w.minimumSize() == w.maximumSize(), frame == "fixed") << where;
    }
    const QString& titleBar = window()[6];
    if (!titleBar.isEmpty()) {
        const Qt::WindowFlags flags = w.windowFlags();
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), titleBar.contains("minimize")) << where;
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), titleBar.contains("maximize")) << where;
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << where;
        if (titleBar.contains("system menu")) {
            EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint)) << where;
        }
    }
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowContextHelpButtonHint)) << where;
    WhileShown(w, [&] { golden::ExpectFont(w.font(), golden::WindowFont(window()), where + ": window font"); });
    EXPECT_EQ(kx::HelpContext(w), window()[10] == "none" ? 0 : window().Int(10)) << where;
}

// The class of each row makes the window of that name.
TEST_P(GoldenLayout, ClassMakesTheWindow) {
    std::unique_ptr<QWidget> alone = MakeAlone(window());
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->objectName(), window()[0]) << window().Where();
}

// Each component's kind, holder, place, size and font, as shown.
TEST_P(GoldenLayout, ComponentsPlacesSizesAndFonts) {
    CreateProgramWindows();
    QWidget& w = Created(window()[0]);
    const auto rows = golden::RowsOf(golden::QtRows("windows.txt", "Components"), window()[0]);
    ASSERT_FALSE(rows.empty());
    WhileShown(w, [&] {
        for (const Row* row : rows) {
            const std::string where = row->Where();
            QWidget* c = Component(w, (*row)[1]);
            ASSERT_NE(c, nullptr) << where;
            EXPECT_TRUE(OfKind(c, (*row)[2])) << where << ": a " << c->metaObject()->className();
            QWidget* holder = (*row)[3].isEmpty() ? &w : Component(w, (*row)[3]);
            EXPECT_EQ(c->parentWidget(), holder) << where;
            const int top = holder == &w ? ClientTop(w) : 0;
            const QRect given = Grown(QRect((*row).Int(4), (*row).Int(5) + top, (*row).Int(6), (*row).Int(7)), ScaleOf(w))
                                    .translated(0, -top);
            const QRect place = c->geometry().translated(0, -top);
            const QString& size = (*row)[8];
            if (size == "fixed") {
                EXPECT_EQ(place, given) << where;
            } else {
                EXPECT_EQ(place.topLeft(), given.topLeft()) << where;
                auto* label = qobject_cast<QLabel*>(c);
                ASSERT_NE(label, nullptr) << where;
                if (size == "text") {
                    // Sized to its text, whatever the text is by now.
                    // An empty one is not sized again after its window grew: it grew with it.
                    QSize fit = label->sizeHint();
                    if (label->text().isEmpty())
                        fit = Grown(QRect(QPoint((*row).Int(4), (*row).Int(5) + top), fit), ScaleOf(w)).size();
                    EXPECT_EQ(place.size(), fit) << where << ": " << label->text().toStdString();
                } else {
                    EXPECT_GE(place.width(), given.width()) << where;
                    EXPECT_GE(place.height(), given.height()) << where;
                    EXPECT_TRUE(label->wordWrap()) << where;
                }
            }
#ifdef Q_OS_WIN
            // Windows draws its status bar in the font the user chose for it.
            if ((*row)[2] == "status bar") {
                EXPECT_EQ(QFontInfo(c->font()).family(), QFontInfo(QApplication::font(c)).family()) << where;
                continue;
            }
#endif
            golden::ExpectFont(c->font(), golden::ComponentFont(*row, window()), where);
            if (auto* group = dynamic_cast<kx::RadioGroup*>(c)) ExpectItemsSpreadEvenly(*group, where);
        }
    });
}

// The first texts, in a window just made: before any creation handler, paint
// or recalculation replaces them.
TEST_P(GoldenLayout, FirstTexts) {
    std::unique_ptr<QWidget> alone = MakeAlone(window());
    ASSERT_TRUE(alone);
    for (const Row* row : golden::RowsOf(golden::QtRows("windows.txt", "Components"), window()[0])) {
        QWidget* c = Component(*alone, (*row)[1]);
        ASSERT_NE(c, nullptr) << row->Where();
        const QString& text = (*row)[13];
        const QString& kind = (*row)[2];
        if (kind == "panel" || kind == "picture" || kind == "list" || kind == "tool bar" || kind == "status bar") {
            if (auto* label = qobject_cast<QLabel*>(c)) {
                EXPECT_TRUE(label->pixmap().isNull() && label->text().isEmpty()) << row->Where() << ": empty";
            }
            continue;
        }
        if (text == "*") {
            EXPECT_FALSE(TextOf(c).isEmpty()) << row->Where();
        } else {
            EXPECT_EQ(TextOf(c), text) << row->Where();
        }
    }
}

// Tab visits the controls in the layout's tab order, from the one that has
// the focus as the window first shows, round to it again.
TEST_P(GoldenLayout, TabChainAndFirstFocus) {
    CreateProgramWindows();
    QWidget& w = Created(window()[0]);
    const QWidgetList chain = ExpectedTabChain(w, QString());
    if (chain.isEmpty()) {
        EXPECT_TRUE(qobject_cast<QMainWindow*>(&w)) << window().Where() << ": no tab stops";
        return;
    }
    WhileShown(w, [&] {
        EXPECT_EQ(NameOf(QApplication::focusWidget()), NameOf(chain.front())) << window().Where() << ": first focus";
        std::vector<std::string> visited, expected;
        for (qsizetype i = 0; i <= chain.size(); ++i) {
            expected.push_back(NameOf(chain[i % chain.size()]));
            visited.push_back(NameOf(QApplication::focusWidget()));
            if (QApplication::focusWidget()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(visited, expected) << window().Where();
    });
    EXPECT_TRUE(reports.empty()) << ReportTexts().join('\n').toStdString();
}

std::string WindowName(const ::testing::TestParamInfo<Row>& info) { return info.param[0].toStdString(); }

INSTANTIATE_TEST_SUITE_P(EveryWindow, GoldenLayout, ::testing::ValuesIn(golden::Windows()), WindowName);

using GoldenLists = ProgramWindows;

// Each list's items, item height and the item its creation handler selects.
TEST_F(GoldenLists, ItemsItemHeightAndFirstSelection) {
    CreateProgramWindows();
    for (const Row& row : golden::QtRows("windows.txt", "Lists")) {
        auto* list = dynamic_cast<kx::ListBox*>(Component(Created(row[0]), row[1]));
        ASSERT_NE(list, nullptr) << row.Where();
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
        EXPECT_EQ(items, golden::Captions("windows.txt", row[3].toStdString())) << row.Where();
        EXPECT_EQ(list->ItemIndex(), row.Int(4)) << row.Where();
        WhileShown(Created(row[0]), [&] {
            for (int i : {0, list->count() - 1}) {
                list->scrollToItem(list->item(i));
                EXPECT_EQ(list->visualItemRect(list->item(i)).height(), row.Int(2)) << row.Where() << " item " << i;
            }
            list->scrollToItem(list->currentItem());
        });
    }
}

// The help contexts of the components that carry one, and of the radio
// items, which carry none.
TEST_F(GoldenLists, ComponentsHelpContexts) {
    for (const Row& row : golden::QtRows("windows.txt", "HelpContexts")) {
        std::unique_ptr<QWidget> alone = MakeAlone(golden::WindowRow(row[0]));
        QWidget* c = Component(*alone, row[1]);
        ASSERT_NE(c, nullptr) << row.Where();
        EXPECT_EQ(kx::HelpContext(*c), row[2] == "none" ? 0 : row.Int(2)) << row.Where();
        if (auto* group = dynamic_cast<kx::RadioGroup*>(c)) {
            for (int i = 0; i < group->Count(); ++i) EXPECT_EQ(kx::HelpContext(*group->Item(i)), 0) << row.Where();
        }
    }
}

// Both radio groups of a conversion window list its unit table's captions in
// table order; the first selections.
TEST_F(GoldenLists, ConversionGroupsListTheirTablesCaptions) {
    for (const Row& row : golden::QtRows("windows.txt", "ConversionGroups")) {
        std::unique_ptr<QWidget> alone = MakeAlone(golden::WindowRow(row[0]));
        auto* form = dynamic_cast<kx::TUnitConvert*>(alone.get());
        ASSERT_NE(form, nullptr) << row.Where();
        const QStringList captions = golden::Captions("units.txt", row[1].toStdString());
        for (kx::RadioGroup* group : {form->InputGroup, form->OutputGroup}) {
            QStringList items;
            for (int i = 0; i < group->Count(); ++i) items << group->Item(i)->text();
            EXPECT_EQ(items, captions) << row.Where() << " " << group->objectName().toStdString();
        }
        EXPECT_EQ(form->InputGroup->ItemIndex(), row.Int(2)) << row.Where();
        EXPECT_EQ(form->InputGroup->Item(row.Int(2))->text(), row[3]) << row.Where();
        EXPECT_EQ(form->OutputGroup->ItemIndex(), row.Int(4)) << row.Where();
        EXPECT_EQ(form->OutputGroup->Item(row.Int(4))->text(), row[5]) << row.Where();
    }
}

}  // namespace

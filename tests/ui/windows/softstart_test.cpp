/*
 * Drives the soft starter selection window with clicks and keys and compares its three family
 * panels with expected models and sizes. The fixture builds a new window for every test and
 * dispatches its OnCreate, which selects list rows but proposes nothing. The proposal appears once
 * the window is painted, so tests that need it work inside the body they hand to ShowModalAnd.
 * There shown() reads the panels back as lists that compare as a whole. Tests that expect no
 * failure finish by requiring the inherited reports to be empty.
 */
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "tests/ui/fixture.h"
#include "tests/ui/windows/named.h"
#include "ui/widgets/ListBox.h"
#include "ui/windows/Softstart.h"

namespace {

// Counts the paint events of one widget.
class PaintCounter : public QObject {
public:
    // Counting starts with installation, so a counter must exist before the first showing if that
    // paint is to be included.
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    // Returning false lets the event go on to the widget, so counting doesn't keep it from being
    // painted.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++count;
        return false;
    }
};

// One family's panel as shown: model, enclosure, height, width, depth.
using Panel = QStringList;
// A family without a matching model has all five texts empty. A model without a size row keeps its
// name and has four empty values, as in Panel{"QTRe011", "", "", "", ""}.
const Panel kEmpty = {"", "", "", "", ""};
const Panel kRdv70018 = {"RDV70018", "IP42", "380mm", "185mm", "180mm"};
const Panel kHpk50023 = {"HPK5-0023B", "IP20", "295mm", "156mm", "192mm"};

// Each test gets its own window, so selections and typed text can't leak from one test into
// another.
class SoftStartTest : public UiTest {
protected:
    // The base set-up runs first because the window is built and its handler dispatched on top of
    // it. Without the dispatch no list row would be preselected.
    void SetUp() override {
        UiTest::SetUp();
        form = std::make_unique<kx::TSoftStartSelect>();
        app().Dispatch(form->OnCreate);  // as the program's creation does
    }

    // Panels come in the order RDV7, QTRe, HPK5, and the expected arrays must follow it. Inside a
    // panel the labels are listed as enclosure, height, width, depth. Their numbers follow no
    // common pattern, so each family spells out its own four.
    std::array<Panel, 3> shown() const {
        auto panel = [this](const char* model, std::array<const char*, 4> values) {
            Panel shown{Edit(model)->text()};
            for (const char* value : values) shown << Text(value)->text();
            return shown;
        };
        return {panel("RDV7", {"Label18", "Label22", "Label23", "Label24"}),
                panel("QTRe", {"Label11", "Label15", "Label16", "Label17"}),
                panel("HPK5", {"Label4", "Label6", "Label8", "Label10"})};
    }

    // Components by their object names.
    template <class T>
    T* Named(const char* name) const {
        // The leading :: reaches the free function from named.h. Unqualified, the name would find
        // this member template, which hides it.
        return ::Named<T>(*form, name);
    }
    QLineEdit* Edit(const char* name) const { return Named<QLineEdit>(name); }
    QLabel* Text(const char* name) const { return Named<QLabel>(name); }

    std::unique_ptr<kx::TSoftStartSelect> form;
};

TEST_F(SoftStartTest, CreationOnlySelectsAndTheFirstShowingProposesAModelPerFamily) {
    EXPECT_EQ(Edit("RDV7")->text(), "RDV7");  // nothing ran yet
    EXPECT_EQ(Text("Label4")->text(), "Label4");
    // The caption set at design time differs from the object name here: the label named Label24
    // starts with the text "Label10".
    EXPECT_EQ(Text("Label24")->text(), "Label10");

    ShowModalAnd(*form, [&](kx::Form&) {
        EXPECT_EQ(form->windowTitle(), "Soft Starter Selection");
        EXPECT_EQ(form->ListBox1->currentItem()->text(), "Ball Mill");
        EXPECT_EQ(form->ListBox2->currentItem()->text(), "1.5KW");
        EXPECT_EQ(form->ListBox3->currentItem()->text(), "4 Pole");
        EXPECT_EQ(shown(), (std::array<Panel, 3>{kRdv70018, kEmpty, kHpk50023}));
        // A family without a model keeps its captions and feature lines.
        for (const char* name : {"Label12", "Label13", "Label14", "Label26", "Label28"}) {
            const QLabel* caption = form->findChild<QLabel*>(name);
            // A missing label is recorded as a failure and skipped, so the null pointer isn't
            // dereferenced and the remaining names are still checked.
            if (!caption) {
                ADD_FAILURE() << name;
                continue;
            }
            EXPECT_TRUE(caption->isVisible()) << name;
            EXPECT_FALSE(caption->text().isEmpty()) << name;
        }
        return kx::ModalResult::None;
    });
    EXPECT_TRUE(reports.empty()) << ReportTexts().join("|").toStdString();
}

// application and rating are zero-based rows of ListBox1 and ListBox2. The speed list keeps the
// row that creation selected. GoogleTest finds PrintTo through the argument's type and uses it to
// describe a failing case.
struct SelectCase {
    const char* name;
    int application, rating;
    std::array<Panel, 3> expected;
    friend void PrintTo(const SelectCase& c, std::ostream* os) {
        *os << c.name << " (application " << c.application << ", rating " << c.rating << ")";
    }
};

class SoftStartSelection : public SoftStartTest, public ::testing::WithParamInterface<SelectCase> {};

// Each click is a selection change of its own, so the window passes through the new application
// with the old rating first. Panels are compared after the second click, but a report raised by
// either click fails the test.
TEST_P(SoftStartSelection, ShowsTheProposalOfTheChosenApplicationAndRating) {
    const SelectCase& c = GetParam();
    ShowModalAnd(*form, [&](kx::Form&) {
        Click(form->ListBox1, c.application);
        Click(form->ListBox2, c.rating);
        EXPECT_EQ(shown(), c.expected);
        return kx::ModalResult::None;
    });
    EXPECT_TRUE(reports.empty()) << ReportTexts().join("|").toStdString();
}

// The cases cover the three shapes a panel can take: model with sizes, model without sizes, and no
// model. Row 11 is 30KW, 7 is 11KW, 16 is 90KW and 18 is 150KW. The name of a case becomes part of
// the test name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoftStartSelection,
    ::testing::Values(
        SelectCase{"AgitatorAt30KWHasAnHPK5ModelWithoutSizes", 0, 11,
                   {Panel{"RDV70088", "IP42", "380mm", "185mm", "250mm"}, kEmpty,
                    Panel{"HPK5-0096B", "", "", "", ""}}},
        SelectCase{"SubmersiblePumpAt11KWHasAQTReModelWithoutSizes", 28, 7,
                   {Panel{"RDV70034", "IP42", "380mm", "185mm", "180mm"}, Panel{"QTRe011", "", "", "", ""},
                    kHpk50023}},
        SelectCase{"SubmersiblePumpAt150KWFindsTheLastRDV7Row", 28, 18,
                   {Panel{"RDV70253", "IP42", "425mm", "390mm", "275mm"}, kEmpty,
                    Panel{"HPK5-0255B", "IP00", "620mm", "430mm", "296mm"}}},
        SelectCase{"ScrewCompressorAt90KWFindsTheLastQTReRow", 7, 16,
                   {Panel{"RDV70202", "IP42", "425mm", "270mm", "275mm"},
                    Panel{"QTRe110", "IP20", "240mm", "202mm", "214mm"},
                    Panel{"HPK5-0200B", "IP20", "438mm", "282mm", "250mm"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoftStartTest, ChoosingAnotherSpeedChangesNothingShown) {
    ShowModalAnd(*form, [&](kx::Form&) {
        Click(form->ListBox1, 0);
        Click(form->ListBox2, 11);
        const auto before = shown();
        // Row 1 is left out because creation selected it and the reference was taken with it.
        // Starting at 0, every click here is a real change of row.
        for (int speed : {0, 2, 3, 4}) {
            Click(form->ListBox3, speed);
            EXPECT_EQ(shown(), before) << "speed " << speed;
        }
        return kx::ModalResult::None;
    });
}

TEST_F(SoftStartTest, TypedTextStaysUntilTheNextSelectionChangeOrRepaint) {
    ShowModalAnd(*form, [&](kx::Form&) {
        const auto first = shown();
        auto type = [&](QLineEdit* edit, const char* text) {
            edit->setFocus();
            // Selecting everything first makes the keys replace the old text instead of adding to
            // it.
            edit->selectAll();
            QTest::keyClicks(edit, text);
            // Pending paints run before the check, so a paint of the surface set off by typing
            // would write the code back and be noticed here.
            app().processEvents();
            EXPECT_EQ(edit->text(), text);
        };

        // RDV70253 has its own sizes, 425mm by 390mm by 275mm, yet the panel must go on showing
        // the 380mm, 185mm and 180mm of RDV70018. That is why only the first text of this panel
        // changes in the expectation.
        type(Edit("RDV7"), "RDV70253");  // another family's size row must not follow the typing
        type(Edit("QTRe"), "typed");
        app().processEvents();
        auto expected = first;
        expected[0][0] = "RDV70253";
        expected[1][0] = "typed";
        EXPECT_EQ(shown(), expected);

        // repaint() paints at once, without waiting for the event loop, so the panels can be
        // compared on the next line.
        form->repaint();
        EXPECT_EQ(shown(), first);
        // A code written back reads from its first character.
        EXPECT_EQ(Edit("RDV7")->cursorPosition(), 0);
        EXPECT_EQ(Edit("QTRe")->cursorPosition(), 0);

        type(Edit("HPK5"), "x");
        // Row 3 differs from the preselected row 1, so the click counts as a selection change.
        Click(form->ListBox3, 3);  // even the speed list writes the codes back
        EXPECT_EQ(shown(), first);
        EXPECT_EQ(Edit("HPK5")->cursorPosition(), 0);
        return kx::ModalResult::None;
    });
}

TEST_F(SoftStartTest, ClosingKeepsSelectionsAndValuesForTheNextShowing) {
    // Declared outside the bodies because the second showing compares with what the first one
    // read.
    std::array<Panel, 3> before;
    const kx::ModalResult result = ShowModalAnd(*form, [&](kx::Form&) {
        Click(form->ListBox1, 28);
        Click(form->ListBox2, 7);
        Click(form->ListBox3, 4);
        before = shown();
        QTest::mouseClick(Named<QPushButton>("Button1"), Qt::LeftButton);
        return kx::ModalResult::None;
    });
    // The body returned None, so Cancel can come only from the click on Button1.
    EXPECT_EQ(result, kx::ModalResult::Cancel);
    EXPECT_FALSE(form->isVisible());
    ShowModalAnd(*form, [&](kx::Form&) {
        EXPECT_EQ(form->ListBox1->ItemIndex(), 28);
        EXPECT_EQ(form->ListBox2->ItemIndex(), 7);
        EXPECT_EQ(form->ListBox3->ItemIndex(), 4);
        EXPECT_EQ(shown(), before);
        form->close();  // the title bar's close button
        return kx::ModalResult::None;
    });
    EXPECT_FALSE(form->isVisible());
}

// The selection runs at every paint of the window's surface; what it writes
// must not paint that surface again, or the window would never rest.
TEST_F(SoftStartTest, RunningTheSelectionNeverRepaintsTheWindowSurface) {
    // Both counters are installed before the showing, so the first paint is counted as well. They
    // are locals and go before the window, which belongs to the fixture; Qt drops an event filter
    // when its object is destroyed.
    PaintCounter surface(form.get());
    PaintCounter panel(Named<QFrame>("Panel1"));
    ShowModalAnd(*form, [&](kx::Form&) {
        EXPECT_GE(surface.count, 1);  // the first appearance ran the selection
        EXPECT_EQ(Edit("RDV7")->text(), "RDV70018");
        // Several rounds let paints that were queued by other paints finish before the counters go
        // back to zero.
        for (int i = 0; i < 3; ++i) app().processEvents();

        surface.count = panel.count = 0;
        app().processEvents();
        EXPECT_EQ(surface.count, 0) << "the window keeps repainting itself";

        // New texts in every panel: the panels repaint, the surface does not,
        // also while the lists scroll and the focus moves.
        Click(form->ListBox1, 28);
        Click(form->ListBox2, 18);
        for (int i = 0; i < 3; ++i) app().processEvents();
        EXPECT_EQ(Edit("RDV7")->text(), "RDV70253");
        // Proves that the new texts did cause painting; without it, a surface count of zero could
        // just mean that nothing had been drawn.
        EXPECT_GE(panel.count, 1);
        EXPECT_EQ(surface.count, 0);

        form->repaint();
        for (int i = 0; i < 3; ++i) app().processEvents();
        // Exactly one: the requested paint itself. A second would mean that the selection run by
        // that paint had asked for another.
        EXPECT_EQ(surface.count, 1);
        return kx::ModalResult::None;
    });
    EXPECT_TRUE(reports.empty()) << ReportTexts().join("|").toStdString();
}

TEST_F(SoftStartTest, AClickBelowTheLastSpeedKeepsTheSelection) {
    ShowModalAnd(*form, [&](kx::Form&) {
        kx::ListBox* list = form->ListBox3;
        const QRect last = list->visualItemRect(list->item(4));
        // Guards the premise of the test: the click lands 3 pixels below the last item, and
        // without free space there it would miss the list's viewport.
        EXPECT_LT(last.bottom() + 3, list->viewport()->height()) << "no free space below the last item";
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, last.bottom() + 3));
        EXPECT_EQ(list->selectedItems().size(), 1);
        // Row 1 is the 4 Pole row selected at creation.
        EXPECT_EQ(list->ItemIndex(), 1);
        return kx::ModalResult::None;
    });
}

TEST_F(SoftStartTest, LayoutPlacesAndTabOrder) {
    EXPECT_EQ(form->size(), QSize(771, 390));
    // The third panel has no object name, so it is reached through its edit box. The check that it
    // isn't the window itself makes sure there really is a panel between them.
    QWidget* third = Edit("HPK5")->parentWidget();
    ASSERT_NE(third, form.get());
    EXPECT_TRUE(third->objectName().isEmpty());
    const struct {
        QWidget* widget;
        QRect place;
    } places[] = {
        {form->ListBox1, {88, 48, 177, 73}},    {form->ListBox2, {368, 48, 97, 73}},
        {form->ListBox3, {570, 48, 121, 73}},   {Named<QFrame>("Panel1"), {64, 168, 201, 161}},
        {Named<QFrame>("Panel2"), {288, 168, 201, 161}},   {third, {512, 168, 201, 161}},
        {Named<QPushButton>("Button1"), {616, 344, 75, 25}},    {Edit("RDV7"), {40, 16, 121, 21}},
    };
    // Geometry is relative to the parent, so RDV7's (40, 16) counts from the corner of Panel1, not
    // of the window.
    for (const auto& p : places) EXPECT_EQ(p.widget->geometry(), p.place) << p.widget->objectName().toStdString();
    // Each family's edit box and value labels sit in its own panel.
    const struct {
        QWidget* panel;
        QLineEdit* edit;
        QLabel *enclosure, *depth;
    } families[] = {{Named<QFrame>("Panel1"), Edit("RDV7"), Text("Label18"), Text("Label24")},
                    {Named<QFrame>("Panel2"), Edit("QTRe"), Text("Label11"), Text("Label17")},
                    {third, Edit("HPK5"), Text("Label4"), Text("Label10")}};
    for (const auto& f : families) {
        EXPECT_EQ(f.edit->parentWidget(), f.panel);
        EXPECT_EQ(f.enclosure->parentWidget(), f.panel);
        // All three panels share one inner layout: enclosure at y 43 and depth at y 93, both at x
        // 88.
        EXPECT_EQ(f.enclosure->pos(), QPoint(88, 43));
        EXPECT_EQ(f.depth->pos(), QPoint(88, 93));
    }
    EXPECT_EQ(form->ListBox1->count(), 39);
    EXPECT_EQ(form->ListBox1->item(38)->text(), "Turntable");
    EXPECT_EQ(form->ListBox2->count(), 19);
    EXPECT_EQ(form->ListBox2->item(18)->text(), "150KW");
    EXPECT_EQ(form->ListBox3->count(), 5);

    QWidget* exit = Named<QPushButton>("Button1");
    QWidgetList chain{exit};
    // The focus chain is a ring, so the walk ends on returning to its start. isHidden() is used
    // because this window is never shown here, and isVisible() would be false for every widget.
    for (QWidget* w = exit->nextInFocusChain(); w != exit; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->isHidden()) chain << w;
    EXPECT_EQ(chain, (QWidgetList{exit, form->ListBox1, form->ListBox2, form->ListBox3, Edit("RDV7"), Edit("QTRe"),
                                  Edit("HPK5")}));
}

}  // namespace

/*
 * Drives the static power factor window and checks which capacitors and captions it shows for a
 * pole count and a motor rating. The fixture creates the window and dispatches OnCreate, which
 * selects a row in both lists without filling in values. Showing the window, changing a selection
 * or clicking its bare surface computes them, and shown() gathers the result into one comparable
 * value. The layout and caption tests work on the window without showing it, so they measure
 * widgets directly or polish the window first.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "tests/ui/fixture.h"
#include "tests/ui/windows/named.h"
#include "ui/widgets/ListBox.h"
#include "ui/windows/StaticPF.h"

namespace {

// The widgets that Tab reaches, in order, starting at first; the chain is a ring.
QWidgetList TabChain(QWidget* first) {
    // The starting widget is included without being tested; the filter applies to the ones that
    // follow. Widgets that are disabled, hidden or out of Tab's reach are passed over.
    QWidgetList chain{first};
    for (QWidget* w = first->nextInFocusChain(); w != first; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isHidden()) chain << w;
    return chain;
}

// ListBox1 holds the pole counts and ListBox2 the ratings, the reverse of their order on screen.
// Label6 to Label8 hold the capacitor values, and Label4 and Label5 are the captions of the second
// and third.
class StaticPfTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        form = std::make_unique<kx::TStaticpfform>();
        app().Dispatch(form->OnCreate);  // as the program's creation does
    }

    // What the window shows: the three values and whether captions 2 and 3 show.
    struct Shown {
        QString first, second, third;
        bool caption2, caption3;
        // The defaulted comparison covers all five members, so one EXPECT_EQ checks texts and
        // captions together.
        bool operator==(const Shown&) const = default;
        // GoogleTest prints a mismatch through this operator. Two capacitors read as "KRE9-20"
        // "KRE9-15" "" captions 10, where the digits stand for captions 2 and 3.
        friend std::ostream& operator<<(std::ostream& os, const Shown& s) {
            return os << '"' << s.first.toStdString() << "\" \"" << s.second.toStdString() << "\" \""
                      << s.third.toStdString() << "\" captions " << s.caption2 << s.caption3;
        }
    };
    // isHidden() tells whether a caption itself was hidden, also while the window is closed.
    // isVisible() would be false for every label then and would say nothing about the captions.
    Shown shown() const {
        return {form->Label6->text(), form->Label7->text(), form->Label8->text(), !form->Label4->isHidden(),
                !form->Label5->isHidden()};
    }

    // Components by their object names.
    template <class T>
    T* Named(const char* name) const {
        // Qualified with :: to call the free function; this member has the same name and would
        // otherwise call itself.
        return ::Named<T>(*form, name);
    }
    QLabel* Text(const char* name) const { return Named<QLabel>(name); }

    std::unique_ptr<kx::TStaticpfform> form;
};

TEST_F(StaticPfTest, CreationSelectsSilentlyAndTheFirstShowingShowsOneCapacitor) {
    // Row 1 is 4 Pole in this list, and row 1 of ListBox2 is 7.5KW.
    EXPECT_EQ(form->ListBox1->ItemIndex(), 1);
    EXPECT_EQ(form->ListBox2->ItemIndex(), 1);
    EXPECT_EQ(shown(), (Shown{"", "", "", false, false}));  // selecting by code ran nothing

    ShowModalAnd(*form, [&](kx::Form&) {
        EXPECT_EQ(form->windowTitle(), "Static Power Factor");
        EXPECT_EQ(form->ListBox1->currentItem()->text(), "4 Pole");
        EXPECT_EQ(form->ListBox2->currentItem()->text(), "7.5KW");
        EXPECT_EQ(shown(), (Shown{"KRA9-2.5", "", "", false, false}));
        EXPECT_FALSE(Text("Label3")->isHidden());
        EXPECT_EQ(Text("Label3")->text(), "Capacitor 1");
        return kx::ModalResult::None;
    });
    EXPECT_TRUE(reports.empty()) << ReportTexts().join("|").toStdString();
}

TEST_F(StaticPfTest, EachSelectionChangeShowsItsCapacitorsAndCaptions) {
    // Steps build on each other, since each changes one list and leaves the other as it was. For
    // example, "90KW" still runs with the 8 Pole chosen one step earlier, so reordering the rows
    // would change the expected values.
    const struct {
        const char* step;
        bool ratingList;  // else the pole list
        int row;
        bool byKeyboard;
        Shown expected;
    } steps[] = {
        {"160KW", true, 13, false, {"KRE9-20", "KRE9-20", "", true, false}},
        {"160KW with 8 Pole", false, 3, false, {"KRE9-20", "KRE9-20", "KRE9-10", true, true}},
        {"90KW hides captions 2 and 3", true, 10, false, {"KRE9-30", "", "", false, false}},
        {"110KW", true, 11, true, {"KRE9-20", "KRE9-15", "", true, false}},
        {"110KW with 6 Pole", false, 2, true, {"KRE9-20", "KRE9-15", "", true, false}},
        {"110KW with 2 Pole", false, 0, false, {"KRE9-20", "KRE9-10", "", true, false}},
    };
    ShowModalAnd(*form, [&](kx::Form&) {
        for (const auto& s : steps) {
            SCOPED_TRACE(s.step);
            kx::ListBox* list = s.ratingList ? form->ListBox2 : form->ListBox1;
            if (s.byKeyboard) {
                list->setFocus();
                const int from = list->ItemIndex();
                // Presses one arrow key per row towards the target: from row 10 to row 11 is one
                // Down, from 3 to 2 one Up. The loop counts by itself and doesn't ask the list, so
                // the ItemIndex check after it shows whether the keys took effect.
                for (int i = from; i != s.row; i += s.row > from ? 1 : -1)
                    QTest::keyClick(list, s.row > from ? Qt::Key_Down : Qt::Key_Up);
            } else {
                Click(list, s.row);
            }
            EXPECT_EQ(list->ItemIndex(), s.row);
            EXPECT_EQ(shown(), s.expected);
        }
        return kx::ModalResult::None;
    });
    EXPECT_TRUE(reports.empty()) << ReportTexts().join("|").toStdString();
}

TEST_F(StaticPfTest, ClosingKeepsSelectionsAndValuesForTheNextShowing) {
    // The result of 160KW with 8 Pole, which fills all three values and shows both optional
    // captions. Any value lost between showings would therefore be noticed.
    const Shown three{"KRE9-20", "KRE9-20", "KRE9-10", true, true};
    kx::ModalResult result = ShowModalAnd(*form, [&](kx::Form&) {
        Click(form->ListBox2, 13);
        Click(form->ListBox1, 3);
        QTest::mouseClick(Named<QPushButton>("ExitButton"), Qt::LeftButton);
        return kx::ModalResult::None;
    });
    // Comes from the click on ExitButton, as the body itself returned None.
    EXPECT_EQ(result, kx::ModalResult::Cancel);
    EXPECT_FALSE(form->isVisible());

    // Again, closed by the title bar this time.
    ShowModalAnd(*form, [&](kx::Form&) {
        EXPECT_EQ(form->ListBox2->ItemIndex(), 13);
        EXPECT_EQ(form->ListBox1->ItemIndex(), 3);
        EXPECT_EQ(shown(), three);
        form->close();
        return kx::ModalResult::None;
    });
    EXPECT_FALSE(form->isVisible());
    // A third showing checks that closing with close() keeps the state just as the button did.
    ShowModalAnd(*form, [&](kx::Form&) {
        EXPECT_EQ(shown(), three);
        return kx::ModalResult::None;
    });
}

TEST_F(StaticPfTest, ASurfaceClickRecomputesButAClickOnALabelDoesNot) {
    ShowModalAnd(*form, [&](kx::Form&) {
        Click(form->ListBox2, 13);
        Click(form->ListBox1, 3);
        // The 160KW and 8 Pole selection gives Label8 the value "KRE9-10", so a recalculation
        // would overwrite this marker.
        form->Label8->setText("stale");  // shows whether the click ran anything
        // Qt passes a mouse event that a widget ignores on to its parent, so a click on a label
        // could reach the window and be taken for a click on its surface.
        QTest::mouseClick(Text("Label3"), Qt::LeftButton);
        EXPECT_EQ(form->Label8->text(), "stale");
        // The point lies inside the 317 by 219 window, to the left of the labels and the button,
        // so the window itself receives the click.
        QTest::mouseClick(form.get(), Qt::LeftButton, {}, QPoint(10, 200));
        EXPECT_EQ(shown(), (Shown{"KRE9-20", "KRE9-20", "KRE9-10", true, true}));
        return kx::ModalResult::None;
    });
    EXPECT_TRUE(reports.empty());
}

TEST_F(StaticPfTest, TheUserCannotClearAListSelection) {
    ShowModalAnd(*form, [&](kx::Form&) {
        kx::ListBox* list = form->ListBox1;
        const struct {
            const char* gesture;
            std::function<void()> act;
        } gestures[] = {
            {"Ctrl+click on the selected item",
             [&] {
                 // In Qt's single selection mode, Ctrl+click on the selected item deselects it.
                 // The list has to hold on to its item, as the selection is one of the two inputs
                 // of the calculation.
                 QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                                   list->visualItemRect(list->item(1)).center());
             }},
            {"Ctrl+Space",
             [&] {
                 list->setFocus();
                 QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
             }},
        };
        for (const auto& g : gestures) {
            SCOPED_TRACE(g.gesture);
            g.act();
            // Qt keeps the current item apart from the selected ones, so the selection is checked
            // as well as the index.
            EXPECT_EQ(list->selectedItems().size(), 1);
            EXPECT_TRUE(list->item(1)->isSelected());
            EXPECT_EQ(list->ItemIndex(), 1);
        }
        EXPECT_EQ(form->Label6->text(), "KRA9-2.5");
        return kx::ModalResult::None;
    });
}

// In a one-column list box Left and Right move the selection as Up and Down
// do, and stop at the ends.
TEST_F(StaticPfTest, LeftAndRightMoveTheSelectionAsUpAndDown) {
    ShowModalAnd(*form, [&](kx::Form&) {
        kx::ListBox* list = form->ListBox1;
        list->setFocus();
        const struct {
            Qt::Key key;
            int row;
            // The rating stays at 7.5KW, where just row 3, 8 Pole, needs a different capacitor.
            // The value therefore changes on reaching row 3 and again on leaving it, and a
            // repeated key at either end changes nothing.
            const char* first;
        } steps[] = {{Qt::Key_Right, 2, "KRA9-2.5"}, {Qt::Key_Right, 3, "KRA9-5"}, {Qt::Key_Right, 3, "KRA9-5"},
                     {Qt::Key_Left, 2, "KRA9-2.5"},  {Qt::Key_Left, 1, "KRA9-2.5"}, {Qt::Key_Left, 0, "KRA9-2.5"},
                     {Qt::Key_Left, 0, "KRA9-2.5"}};
        for (const auto& step : steps) {
            QTest::keyClick(list, step.key);
            EXPECT_EQ(list->ItemIndex(), step.row) << QKeySequence(step.key).toString().toStdString();
            EXPECT_EQ(list->selectedItems().size(), 1);
            EXPECT_EQ(form->Label6->text(), step.first) << "row " << step.row;
        }
        return kx::ModalResult::None;
    });
}

// Whatever font stands in for the one the layout was drawn with, a caption
// ends before the list beside it, with the gap the layout leaves.
TEST_F(StaticPfTest, CaptionsEndBeforeTheirLists) {
    form->ensurePolished();  // as at its first showing, when it is measured
    // The first pair is spelled out because the element type is deduced from it; the braces of the
    // second then convert to that type.
    for (const auto& [caption, list] : {std::pair{Text("Label1"), form->ListBox2}, {Text("Label2"), form->ListBox1}}) {
        // x plus width is the first pixel after the caption, while right() is its last pixel,
        // hence 6 here and 7 below for the same gap. For Label1 at x 16 and its list at 69, the
        // text may be 69 - 6 - 16 = 47 pixels wide.
        EXPECT_LE(caption->x() + caption->sizeHint().width(), list->x() - 6) << caption->text().toStdString();
        EXPECT_LE(caption->geometry().right(), list->x() - 7) << caption->text().toStdString();
    }
}

// A caption that does not fit is narrowed no further than it must be: at the
// stretch it keeps it fits its drawn width, one step wider it would not.
TEST_F(StaticPfTest, CaptionsNarrowedToTheWidestStretchThatFits) {
    form->ensurePolished();
#ifdef Q_OS_WIN
    // On Windows the window grows instead (ui/app/TextRoom.h): the captions
    // keep their full width.
    for (QLabel* caption : {Text("Label1"), Text("Label2")})
        EXPECT_EQ(caption->font().stretch(), QFont::AnyStretch) << caption->text().toStdString();
    return;
#endif
    // The widths are the room between each caption and its list less the gap of 6: 69 - 6 - 16 =
    // 47 and 224 - 6 - 162 = 56.
    for (const auto& [caption, drawnWidth] : {std::pair{Text("Label1"), 47}, {Text("Label2"), 56}}) {
        const QFont kept = caption->font();
        EXPECT_LE(caption->sizeHint().width(), drawnWidth) << caption->text().toStdString();
        // A caption without a stretch of its own wasn't narrowed, and at 99 or more the next step
        // reaches full width. For these the check that the text fits is enough.
        if (kept.stretch() == QFont::AnyStretch || kept.stretch() >= 99) continue;
        // Measured on a separate label, so the window's caption keeps its font. If 80 was kept,
        // for example, the text at 81 must be wider than the room.
        QLabel wider(caption->text());
        QFont font = kept;
        font.setStretch(kept.stretch() + 1);
        wider.setFont(font);
        EXPECT_GT(wider.sizeHint().width(), drawnWidth) << caption->text().toStdString();
    }
}

TEST_F(StaticPfTest, LayoutPlacesAndTabOrder) {
    EXPECT_EQ(form->size(), QSize(317, 219));
    const struct {
        QWidget* widget;
        QRect place;
    } places[] = {
        {form->ListBox2, {69, 24, 60, 42}}, {form->ListBox1, {224, 24, 57, 42}},
        {Named<QPushButton>("ExitButton"), {200, 169, 75, 25}},
    };
    for (const auto& p : places) EXPECT_EQ(p.widget->geometry(), p.place) << p.widget->objectName().toStdString();
    const struct {
        QLabel* label;
        QPoint at;
    } labels[] = {{Text("Label1"), {16, 24}},  {Text("Label2"), {162, 24}}, {Text("Label3"), {69, 96}},
                  {form->Label4, {69, 115}}, {form->Label5, {69, 134}}, {form->Label6, {200, 96}},
                  {form->Label7, {200, 115}}, {form->Label8, {200, 134}}};
    // Labels are checked by position alone, because their width depends on the font. Values share
    // the rows of their captions, at y 96, 115 and 134.
    for (const auto& l : labels) EXPECT_EQ(l.label->pos(), l.at) << l.label->objectName().toStdString();
    EXPECT_EQ(form->ListBox2->count(), 14);
    EXPECT_EQ(form->ListBox2->item(13)->text(), "160KW");
    EXPECT_EQ(form->ListBox1->count(), 4);
    QWidget* exit = Named<QPushButton>("ExitButton");
    // Tab goes from the button to the pole list and then to the rating list, although the rating
    // list stands further left.
    EXPECT_EQ(TabChain(exit), (QWidgetList{exit, form->ListBox1, form->ListBox2}));
}

}  // namespace

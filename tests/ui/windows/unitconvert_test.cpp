// The six unit conversion windows, driven as the user drives them: keys,
// clicks and showings, with the failure report recorded.
#include <QAccessible>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <memory>

#include "tests/ui/fixture.h"
#include "ui/widgets/EditBox.h"
#include "ui/windows/Busbar10.h"
#include "ui/windows/Busbar12.h"
#include "ui/windows/Busbar13.h"
#include "ui/windows/Busbar7.h"
#include "ui/windows/Busbar8.h"
#include "ui/windows/Busbar9.h"

namespace {

const QString Overflow = QStringLiteral("Floating point overflow.");

QString ParseFailure(const QString& text) { return "'" + text + "' is not a valid floating point value."; }

// Created as the program creates its windows, by the application, whose
// creation handler runs through the dispatch point.
template <class T>
kx::TUnitConvert* Created() {
    return &kx::Application::Instance()->CreateForm<T>();
}

struct Window {
    const char* name;
    std::function<kx::TUnitConvert*()> make;  // Created<T>
    // The first texts of the output box and both labels, before any recalculation.
    QString firstOutput, firstFromUnit, firstToUnit;
    // What the first showing shows.
    QString result, fromSymbol, toSymbol;
    bool recalculatesAtCreation;
    bool helpInEditBoxes;  // the window itself carries a help context
    int recalculationsInTabCycle;  // focus entering InputGroup and the input box
    bool resizable;
};

const Window Windows[] = {
    {"Linear", Created<kx::TLinConvert>, "1000", "", "", "1000", "M", "mm", true, true, 2, false},
    {"Area", Created<kx::TAreaConvert>, "1", "Unit", "Unit", "1000000", "sq M", "sq mm", false, true, 0, false},
    {"Volume", Created<kx::TVolConvert>, "1.0", "Cu Inch", "Cu cm", "16.387064", "Cu inch", "Cu cm", false, true,
     0, false},
    {"Mass", Created<kx::TMassConvert>, "1", "FromUnit", "ToUnit", "28.34952", "oz", "gm", false, true, 0, false},
    {"Torque", Created<kx::TTorqueConvert>, "1.0", "FromUnit", "ToUnit", "8.85074806522647", "NM", "lbf-in",
     false, false, 0, true},
    {"Pressure", Created<kx::TPressureConvert>, "1.0", "FromUnit", "ToUnit", "51.715124026073", "PSI", "mm Hg",
     false, false, 0, true},
};

void PrintTo(const Window& w, std::ostream* os) { *os << w.name; }

std::string RowName(const ::testing::TestParamInfo<Window>& info) { return info.param.name; }

class ConvertTest : public UiTest {
protected:
    // A window of the table, owned by the test: the application forgets a
    // window as it is deleted.
    template <class T = kx::TUnitConvert>
    std::unique_ptr<T> Create(const std::function<kx::TUnitConvert*()>& make) {
        return std::unique_ptr<T>(static_cast<T*>(make()));
    }

    // Shows the window modally and runs body with it active.
    void Showing(kx::TUnitConvert& form, const std::function<void()>& body) {
        ShowModalAnd(form, [&](kx::Form&) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
            body();
            return kx::ModalResult::Cancel;
        });
    }

    static void Retype(QLineEdit* box, const QString& text) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }

    static void Pick(kx::RadioGroup* group, int index) {
        QRadioButton* item = group->Item(index);
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
    }

    static QStringList Texts(const kx::TUnitConvert& form) {
        return {form.OutputBox->text(), form.FromUnit->text(), form.ToUnit->text()};
    }
};

class EachWindow : public ConvertTest, public ::testing::WithParamInterface<Window> {};

TEST_P(EachWindow, FirstShowingConvertsTheFirstTexts) {
    const Window& w = GetParam();
    auto form = Create(w.make);
    const QStringList first{w.firstOutput, w.firstFromUnit, w.firstToUnit};
    const QStringList converted{w.result, w.fromSymbol, w.toSymbol};
    EXPECT_EQ(Texts(*form), w.recalculatesAtCreation ? converted : first);
    Showing(*form, [&] { EXPECT_EQ(Texts(*form), converted); });
    EXPECT_TRUE(reports.empty()) << ReportTexts().join('\n').toStdString();
}

// Where the decimal symbol is ",", the first numbers are written with it: they
// convert without a failure report, at creation or at the first showing, and
// the result is written with it too.
TEST_P(EachWindow, CommaSeparatorWritesAndConvertsTheFirstTexts) {
    const Window& w = GetParam();
    kx::FormatSettings.DecimalSeparator = u',';
    auto form = Create(w.make);
    EXPECT_FALSE(form->InputBox->text().contains(u'.')) << form->InputBox->text().toStdString();
    Showing(*form, [&] {
        EXPECT_EQ(Texts(*form), (QStringList{QString(w.result).replace(u'.', u','), w.fromSymbol, w.toSymbol}));
    });
    EXPECT_TRUE(reports.empty()) << ReportTexts().join('\n').toStdString();
}

// Picking the To item already selected is no change, even when the input does
// not parse; picking another one recalculates once.
TEST_P(EachWindow, OnlyARealChangeOfSelectionRecalculates) {
    auto form = Create(GetParam().make);
    Showing(*form, [&] {
        Retype(form->InputBox, "x");
        ASSERT_EQ(ReportTexts(), QStringList{ParseFailure("x")});
        reports.clear();
        const int to = form->OutputGroup->ItemIndex();
        Pick(form->OutputGroup, to);
        EXPECT_TRUE(reports.empty());
        Pick(form->OutputGroup, to == 0 ? 1 : 0);
        EXPECT_EQ(ReportTexts(), QStringList{ParseFailure("x")});
        // Redraws never recalculate, so a report covering the window cannot
        // bring itself back.
        reports.clear();
        form->repaint();
        EXPECT_TRUE(reports.empty());
    });
}

// Tab visits the selected item of each radio group and both edit boxes; the
// linear window recalculates as the focus enters InputGroup and its input box.
TEST_P(EachWindow, TabCycleRecalculatesOnlyWhereFocusEntryIsBound) {
    const Window& w = GetParam();
    auto form = Create(w.make);
    Showing(*form, [&] {
        form->InputBox->setFocus();
        Retype(form->InputBox, "x");
        reports.clear();
        for (int i = 0; i < 4; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), form->InputBox);
        EXPECT_EQ(static_cast<int>(reports.size()), w.recalculationsInTabCycle);
    });
}

// F1 walks from the focus outwards: the radio groups carry a help context,
// the edit boxes none, the window one or none.
TEST_P(EachWindow, HelpKeyReportsWhereAContextIsFound) {
    const Window& w = GetParam();
    auto form = Create(w.make);
    Showing(*form, [&] {
        const QString help = QStringLiteral("No context-sensitive help installed.");
        struct Focus {
            QWidget* widget;
            bool reports;
        };
        for (Focus focus : {Focus{form->InputBox, w.helpInEditBoxes}, Focus{form->OutputBox, w.helpInEditBoxes},
                            Focus{form->InputGroup->Item(form->InputGroup->ItemIndex()), true},
                            Focus{form->OutputGroup->Item(form->OutputGroup->ItemIndex()), true}}) {
            focus.widget->setFocus();
            reports.clear();
            QTest::keyClick(focus.widget, Qt::Key_F1);
            EXPECT_EQ(ReportTexts(), focus.reports ? QStringList{help} : QStringList{})
                << focus.widget->objectName().toStdString() << " " << focus.widget->metaObject()->className();
        }
    });
}

// Torque and pressure windows can be resized and maximized; the others keep
// their size and have a minimize button only.
TEST_P(EachWindow, FrameIsFixedOrResizable) {
    const Window& w = GetParam();
    auto form = Create(w.make);
    EXPECT_EQ(form->minimumSize() != form->maximumSize(), w.resizable);
    EXPECT_EQ(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint), w.resizable);
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

// Whatever the selection, each symbol shows whole: FromUnit stops short of the
// output box and ToUnit of the window's right edge, and every caption fits
// its radio item.
TEST_P(EachWindow, EverySymbolAndCaptionFits) {
    auto form = Create(GetParam().make);
    form->ensurePolished();  // as at its first showing, when it is measured
    const kx::UnitTable table = form->Layout().table;
    for (int row = 0; row < static_cast<int>(table.size()); ++row) {
        form->InputGroup->SetItemIndex(row);
        form->OutputGroup->SetItemIndex(row);
        ASSERT_EQ(form->ToUnit->text(), QString::fromStdU16String(std::u16string(table[row].Symbol)));
        EXPECT_LE(form->FromUnit->geometry().right(), form->OutputBox->x() - 1) << form->FromUnit->text().toStdString();
        EXPECT_LE(form->ToUnit->geometry().right(), form->width() - 1) << form->ToUnit->text().toStdString();
        EXPECT_EQ(form->FromUnit->sizeHint().width(), form->FromUnit->width());
        for (kx::RadioGroup* group : {form->InputGroup, form->OutputGroup})
            EXPECT_LE(group->Item(row)->sizeHint().width(), group->Item(row)->width())
                << group->Item(row)->text().toStdString();
    }
    EXPECT_TRUE(reports.empty());
}

INSTANTIATE_TEST_SUITE_P(ConversionWindows, EachWindow, ::testing::ValuesIn(Windows), RowName);

// A result wider than its box reads from its first digit, as after every
// write of the program, whether typed, picked or shown again; the user can
// still scroll to the end. Qt's own setText would show the end. While the
// box is not edited, what is drawn can be read as no other number: the
// sign, integer digits and exponent show, and "…" marks digits left out.
struct LongResult {
    const char* what;
    int window;  // in Windows
    const char* input;
    int from, to;
    QString result;
    bool widerThanTheBox;  // in the test font; the wider boxes hold even these
};

const LongResult LongResults[] = {
    {"MassKilogramToOunce", 3, "-1234.5678", 1, 2, "-43548.1024017338", true},
    {"MassKilogramToGram", 3, "-1.23456789012345e-21", 1, 0, "-1.23456789012345E-18", true},
    {"MassGramToGram", 3, "-123456789012345", 0, 0, "-123456789012345", false},  // narrowed where wider
    {"LinearMillimetreToMillimetre", 0, "1234567890123456", 0, 0, "1.23456789012346E15", true},
    {"LinearMetreToMillimetre", 0, "-1.23456789012345e-29", 2, 0, "-1.23456789012345E-26", true},
    {"LinearMillimetreToMile", 0, "1", 0, 7, "6.21371192237334E-7", true},
    {"AreaSquareMillimetreToSquareMile", 1, "-1.23456789012345E-300", 0, 9, "-4.76669327243857E-313", false},
    {"VolumeCubicMillimetreToImpGallon", 2, "-1.23456789012345E-300", 0, 10, "-2.71566970764646E-307", false},
    {"TorqueDyneCentimetreToPoundForceFoot", 4, "-1.23456789012345E-300", 0, 5, "-9.10570511767398E-308", false},
    {"PressureMillimetreWaterToPsi", 5, "-1.23456789012345E-300", 5, 4, "-1.75585193780871E-303", false},
};

// What an unfocused box draws, read as a sighted user reads it: the whole
// text, or its head and its exponent around one "…"; never past its frame.
void ExpectDrawnReadable(QLineEdit* output, const char* after) {
    auto* box = dynamic_cast<kx::EditBox*>(output);
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(box->hasFocus());
    const QString whole = box->text();
    const QString drawn = box->DrawnText().text;
    static const QRegularExpression exponent(QStringLiteral("[eE][+-]?[0-9]+$"));
    static const QRegularExpression signAndInteger(QStringLiteral("^-?[0-9]+"));
    if (drawn != whole) {
        const qsizetype mark = drawn.indexOf(QChar(0x2026));
        ASSERT_GE(mark, 0) << after << ": " << drawn.toStdString();
        const QString head = drawn.left(mark), tail = drawn.mid(mark + 1);
        EXPECT_TRUE(whole.startsWith(head)) << drawn.toStdString();
        EXPECT_TRUE(head.startsWith(signAndInteger.match(whole).captured())) << drawn.toStdString();
        EXPECT_EQ(tail, exponent.match(whole).captured()) << drawn.toStdString();
        // The whole text as the tool tip.
        QHelpEvent tip(QEvent::ToolTip, box->rect().center(), box->mapToGlobal(box->rect().center()));
        QApplication::sendEvent(box, &tip);
        EXPECT_EQ(QToolTip::text(), whole);
        QToolTip::hideText();
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Value), whole);
    // Drawn: no ink in the last column inside the frame, where a clipped
    // text would run on.
    const QImage image = box->grab().toImage();
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    int rightmostInk = -1;
    for (int y = frame; y < image.height() - frame; ++y)
        for (int x = frame; x < image.width() - frame; ++x)
            if (qGray(image.pixel(x, y)) < 128) rightmostInk = std::max(rightmostInk, x);
    EXPECT_GT(rightmostInk, frame) << after << ": nothing drawn";
    EXPECT_LT(rightmostInk, image.width() - frame - 1) << after << ": " << drawn.toStdString() << " cut";
}

class LongResultShown : public ConvertTest, public ::testing::WithParamInterface<LongResult> {};

TEST_P(LongResultShown, FromItsFirstCharacter) {
    const LongResult& c = GetParam();
    auto form = Create(Windows[c.window].make);
    QLineEdit* output = form->OutputBox;
    auto expectFromTheStart = [&](const char* after) {
        EXPECT_EQ(output->text(), c.result) << after;
        if (c.widerThanTheBox) {
            EXPECT_GT(output->fontMetrics().horizontalAdvance(c.result), output->width());
        }
        EXPECT_EQ(output->cursorPosition(), 0) << after;
        EXPECT_FALSE(output->hasSelectedText()) << after;
        ExpectDrawnReadable(output, after);
    };
    Showing(*form, [&] {
        Pick(form->InputGroup, c.from);
        Pick(form->OutputGroup, c.to);
        form->InputBox->setFocus();
        Retype(form->InputBox, c.input);
        reports.clear();  // a lone "-" on the way is reported
        expectFromTheStart("typing");
        // Scrolled to the end by the user, then written again by a pick.
        output->end(false);
        Pick(form->InputGroup, c.from == 0 ? 1 : 0);
        Pick(form->InputGroup, c.from);
        expectFromTheStart("picking");
        output->end(false);
    });
    if (!Windows[c.window].recalculatesAtCreation) Showing(*form, [&] { expectFromTheStart("showing again"); });
    EXPECT_TRUE(reports.empty()) << ReportTexts().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EachWindow, LongResultShown, ::testing::ValuesIn(LongResults),
                         [](const auto& info) { return std::string(info.param.what); });

// Every edit recalculates: the partial texts on the way to 1E3 are converted
// or reported one by one, and an emptied box is reported once while the
// output and labels keep what they showed.
TEST_F(ConvertTest, TypingRecalculatesAtEveryEdit) {
    auto form = Create<kx::TLinConvert>(Windows[0].make);
    struct Step {
        const char* what;
        std::function<void()> edit;
        QString output;
        QStringList reported;
    };
    QLineEdit* input = form->InputBox;
    const Step steps[] = {
        {"empty the box",
         [&] {
             QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(input, Qt::Key_Delete);
         },
         "1000",
         {ParseFailure("")}},
        {"type 1", [&] { QTest::keyClicks(input, "1"); }, "1000", {}},
        {"type E", [&] { QTest::keyClicks(input, "E"); }, "1000", {}},
        {"type 3", [&] { QTest::keyClicks(input, "3"); }, "1000000", {}},
        {"type x", [&] { QTest::keyClicks(input, "x"); }, "1000000", {ParseFailure("1E3x")}},
        {"delete it", [&] { QTest::keyClick(input, Qt::Key_Backspace); }, "1000000", {}},
        // The output box shows its result from the first digit, cursor there.
        {"type into the output box", [&] { QTest::keyClicks(form->OutputBox, "7"); }, "71000000", {}},
    };
    Showing(*form, [&] {
        input->setFocus();
        for (const Step& step : steps) {
            reports.clear();
            step.edit();
            EXPECT_EQ(form->OutputBox->text(), step.output) << step.what;
            EXPECT_EQ(ReportTexts(), step.reported) << step.what;
            EXPECT_EQ(form->FromUnit->text(), "M") << step.what;
            EXPECT_EQ(form->ToUnit->text(), "mm") << step.what;
        }
    });
}

// A failed recalculation writes nothing, not even the symbol of a newly
// picked unit; the next good one writes all three texts.
TEST_F(ConvertTest, FailureLeavesEveryTextAsItWas) {
    auto form = Create<kx::TLinConvert>(Windows[0].make);
    Showing(*form, [&] {
        form->InputBox->setFocus();
        Retype(form->InputBox, "1E305");  // 1E305 M is still a double in mm
        Pick(form->InputGroup, 3);         // 1E305 KM is not
        Pick(form->OutputGroup, 1);
        EXPECT_EQ(ReportTexts(), (QStringList{Overflow, Overflow}));
        EXPECT_EQ(Texts(*form), (QStringList{"1E308", "M", "mm"}));
        reports.clear();
        Retype(form->InputBox, "2");
        EXPECT_EQ(Texts(*form), (QStringList{"200000", "KM", "cm"}));
        EXPECT_TRUE(reports.empty());
    });
}

// A product inside the double range whose quotient is not is still shown.
TEST_F(ConvertTest, QuotientBeyondTheDoubleRangeIsShown) {
    auto form = Create<kx::TPressureConvert>(Windows[5].make);
    Showing(*form, [&] {
        Pick(form->InputGroup, 0);   // bar
        Pick(form->OutputGroup, 7);  // N/sq M
        form->InputBox->setFocus();
        Retype(form->InputBox, "1E308");
        EXPECT_EQ(Texts(*form), (QStringList{"1E313", "bar", "N/sq M"}));
        EXPECT_TRUE(reports.empty());
    });
}

// Arrow keys move the selection within a group, and the selected item is the
// group's one tab stop.
TEST_F(ConvertTest, ArrowKeysMoveTheSelection) {
    auto form = Create<kx::TLinConvert>(Windows[0].make);
    Showing(*form, [&] {
        // The first control in tab order has the focus: OutputGroup's selection.
        ASSERT_EQ(QApplication::focusWidget(), form->OutputGroup->Item(0));
        QTest::keyClick(form->OutputGroup->Item(0), Qt::Key_Down);
        EXPECT_EQ(form->OutputGroup->ItemIndex(), 1);
        EXPECT_EQ(QApplication::focusWidget(), form->OutputGroup->Item(1));
        EXPECT_EQ(Texts(*form), (QStringList{"100", "M", "cm"}));
        EXPECT_TRUE(form->OutputGroup->Item(1)->focusPolicy() & Qt::TabFocus);
        EXPECT_FALSE(form->OutputGroup->Item(0)->focusPolicy() & Qt::TabFocus);
    });
    EXPECT_TRUE(reports.empty());
}

// Right and Down select the next item, Left and Up the previous one, wrapping
// at both ends; the focus and the one tab stop move with the selection, and
// each move recalculates once.
TEST_F(ConvertTest, ArrowKeysStepThroughAGroupAndWrap) {
    auto form = Create<kx::TMassConvert>(Windows[3].make);
    const QStringList symbols{"gm", "Kg", "oz", "lb"};
    const int last = static_cast<int>(symbols.size()) - 1;
    struct Case {
        int from;
        Qt::Key key;
        int to;
    };
    const Case cases[] = {
        {0, Qt::Key_Right, 1}, {0, Qt::Key_Down, 1}, {2, Qt::Key_Left, 1}, {2, Qt::Key_Up, 1},
        {last, Qt::Key_Right, 0}, {last, Qt::Key_Down, 0}, {0, Qt::Key_Left, last}, {0, Qt::Key_Up, last},
    };
    Showing(*form, [&] {
        for (kx::RadioGroup* group : {form->InputGroup, form->OutputGroup}) {
            ASSERT_EQ(group->Count(), symbols.size());
            QLabel* symbol = group == form->InputGroup ? form->FromUnit : form->ToUnit;
            for (const Case& c : cases) {
                const std::string what = group->objectName().toStdString() + " " + std::to_string(c.from) + " " +
                                         QKeySequence(c.key).toString().toStdString();
                Pick(group, c.from);
                ASSERT_EQ(QApplication::focusWidget(), group->Item(c.from)) << what;
                Retype(form->InputBox, "x");  // every recalculation reports once
                group->Item(c.from)->setFocus();
                reports.clear();
                QTest::keyClick(group->Item(c.from), c.key);
                EXPECT_EQ(group->ItemIndex(), c.to) << what;
                EXPECT_EQ(QApplication::focusWidget(), group->Item(c.to)) << what;
                EXPECT_TRUE(group->Item(c.to)->focusPolicy() & Qt::TabFocus) << what;
                EXPECT_FALSE(group->Item(c.from)->focusPolicy() & Qt::TabFocus) << what;
                EXPECT_EQ(ReportTexts(), QStringList{ParseFailure("x")}) << what;
                Retype(form->InputBox, "1");
                EXPECT_EQ(symbol->text(), symbols[c.to]) << what;
            }
        }
    });
}

// The focus coming back from another window (a failure report that closes, an
// activation) is no entry into a control: nothing runs, so a report cannot
// bring itself back.
TEST_F(ConvertTest, FocusReturningFromAnotherWindowRunsNothing) {
    auto form = Create<kx::TLinConvert>(Windows[0].make);
    QWidget other;
    Showing(*form, [&] {
        form->InputBox->setFocus();
        Retype(form->InputBox, "x");
        reports.clear();
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        EXPECT_EQ(QApplication::focusWidget(), form->InputBox);
        EXPECT_TRUE(reports.empty()) << ReportTexts().join('\n').toStdString();
    });
}

TEST_F(ConvertTest, ClosingAndReopeningKeepsTheState) {
    auto form = Create<kx::TAreaConvert>(Windows[1].make);
    QStringList shown;
    Showing(*form, [&] {
        form->InputBox->setFocus();
        Retype(form->InputBox, "2.5");
        Pick(form->OutputGroup, 1);
        Retype(form->OutputBox, "typed over");
        shown = Texts(*form);
    });
    Showing(*form, [&] {
        EXPECT_EQ(form->InputBox->text(), "2.5");
        EXPECT_EQ(form->InputGroup->ItemIndex(), 2);
        EXPECT_EQ(form->OutputGroup->ItemIndex(), 1);
        // Showing recalculates from the kept text and selections.
        EXPECT_EQ(Texts(*form), (QStringList{"25000", "sq M", "sq cm"}));
    });
    EXPECT_EQ(shown, (QStringList{"typed over", "sq M", "sq cm"}));
    EXPECT_TRUE(reports.empty());
}

}  // namespace

// What a screen reader finds in each window, read through Qt's accessibility
// interfaces: the name of each control that takes the focus or shows a
// result, names that follow the selections, and what the windows announce
// when results change. (Whether Orca speaks it is tested with Orca itself,
// tests/x11/orca_test.py.)
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <functional>
#include <utility>
#include <memory>

#include "tests/ui/fixture.h"
#include "tests/ui/windows/named.h"
#include "ui/windows/ABOUT.h"
#include "ui/windows/Busbar10.h"
#include "ui/windows/Busbar12.h"
#include "ui/windows/Busbar13.h"
#include "ui/windows/Busbar7.h"
#include "ui/windows/Busbar8.h"
#include "ui/windows/Busbar9.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/windows/SDIMAIN.h"
#include "ui/windows/Softstart.h"
#include "ui/windows/StaticPF.h"
#include "ui/app/Announcement.h"

namespace {

using FormFactory = std::function<std::unique_ptr<kx::Form>()>;

// Returns a factory rather than a window, because a widget can be built only once the QApplication
// exists and the table below is filled in before any test runs. Each call builds a fresh T, so no
// test inherits another's selections.
template <class T>
FormFactory Make() {
    return [] { return std::unique_ptr<kx::Form>(std::make_unique<T>()); };
}

// One row serves both FactoryOf, which looks a window up by name, and ScreenReaderWalk, which runs
// once per row.
struct Window {
    // Also the suffix of the walk's test name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    FormFactory make;
};

const Window kToolWindows[] = {
    {"AboutBox", Make<kx::TAboutBox>()},          {"Staticpfform", Make<kx::TStaticpfform>()},
    {"LinConvert", Make<kx::TLinConvert>()},      {"MassConvert", Make<kx::TMassConvert>()},
    {"AreaConvert", Make<kx::TAreaConvert>()},    {"VolConvert", Make<kx::TVolConvert>()},
    {"TorqueConvert", Make<kx::TTorqueConvert>()}, {"PressureConvert", Make<kx::TPressureConvert>()},
    {"SoftStartSelect", Make<kx::TSoftStartSelect>()},
};

// The reference points into kToolWindows, which lives as long as the program, so callers may keep
// it.
const FormFactory& FactoryOf(const std::string& window) {
    for (const Window& w : kToolWindows)
        if (window == w.name) return w.make;
    // A misspelt window name in a test row ends that test here with the name in the message,
    // rather than with a call to an empty factory.
    throw std::invalid_argument("no window " + window);
}

// Asks for the name as a screen reader would, through the accessibility interface and not through
// accessibleName(), so names that Qt derives from a caption or a button's text count too.
QString NameOf(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    // The placeholder keeps a missing interface apart from a control whose name is empty.
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no accessible interface>");
}

// A control by object name; "^NAME" is the container of the control NAME
// (the HPK5 panel has no name of its own).
QWidget* Control(QWidget& window, const std::string& path) {
    // For "^HPK5" the search is for "HPK5", and the panel around that box is returned. An unknown
    // name gives null either way, which the caller has to check.
    const bool parent = path.starts_with('^');
    auto* widget = window.findChild<QWidget*>(QString::fromStdString(parent ? path.substr(1) : path));
    return widget && parent ? widget->parentWidget() : widget;
}

class AccessibilityTest : public UiTest {
protected:
    // Creates the window as the program does and shows it as its menu command
    // does; body runs while it is shown.
    void WhileShown(const FormFactory& make, const std::function<void(kx::Form&)>& body) {
        std::unique_ptr<kx::Form> form = make();
        if (form->OnCreate) app().Dispatch(form->OnCreate);
        ShowModalAnd(*form, [&](kx::Form& shown) {
            body(shown);
            return kx::ModalResult::Cancel;
        });
    }
};

// ------------------------------------------------------------ names as shown

struct NameCase {
    // Becomes the test's name, so it must be unique and hold only letters, digits and underscores.
    const char* row;
    // A name from kToolWindows.
    const char* window;
    // An object name in the form Control() takes, with an optional leading "^".
    const char* control;
    // The whole accessible name expected, compared exactly, including the value the window shows
    // before anything is selected.
    const char* name;
};

// GoogleTest finds this by argument type and prints the row's name in place of the four pointers.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.row; }

class ControlName : public AccessibilityTest, public ::testing::WithParamInterface<NameCase> {};

// Every row builds its own window, so rows cannot affect each other and may stand in any order.
TEST_P(ControlName, AsTheFirstShowingShowsIt) {
    const NameCase& c = GetParam();
    WhileShown(FactoryOf(c.window), [&](kx::Form& form) {
        QWidget* control = Control(form, c.control);
        ASSERT_NE(control, nullptr) << c.control;
        // Compared as std::string, so the contents are compared and a failure prints both names
        // readably.
        EXPECT_EQ(NameOf(control).toStdString(), c.name);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ControlName,
    ::testing::Values(
        NameCase{"LinearInputNamesTheFromUnit", "LinConvert", "LinInput", "Value in Meter"},
        NameCase{"LinearOutputNamesTheToUnit", "LinConvert", "LinOutput", "Result in Millimeter"},
        NameCase{"LinearFromGroupKeepsItsCaption", "LinConvert", "InputGroup", "From"},
        NameCase{"LinearToGroupKeepsItsCaption", "LinConvert", "OutputGroup", "To"},
        NameCase{"LinearFromSymbolSaysItsRow", "LinConvert", "FromUnit", "From: 1.00 M"},
        NameCase{"LinearToSymbolSaysItsRow", "LinConvert", "ToUnit", "To: 1000 mm"},
        NameCase{"AreaInput", "AreaConvert", "AreaInput", "Value in Square Meter"},
        NameCase{"AreaOutput", "AreaConvert", "AreaOutput", "Result in Square Millimeter"},
        NameCase{"VolumeInput", "VolConvert", "VolumeInput", "Value in Cubic Inch"},
        NameCase{"VolumeOutput", "VolConvert", "VolumeOutput", "Result in Cubic Centimeter"},
        NameCase{"MassInput", "MassConvert", "MassInput", "Value in Ounce (oz)"},
        NameCase{"MassOutput", "MassConvert", "MassOutput", "Result in Gram"},
        NameCase{"TorqueInput", "TorqueConvert", "TorqueInput", "Value in Newton Meter"},
        NameCase{"TorqueOutput", "TorqueConvert", "TorqueOutput", "Result in pound-force inch"},
        NameCase{"PressureInput", "PressureConvert", "PressureInput", "Value in PSI"},
        NameCase{"PressureOutput", "PressureConvert", "PressureOutput", "Result in mm mercury"},
        NameCase{"PressureToSymbol", "PressureConvert", "ToUnit", "To: 51.715124026073 mm Hg"},
        NameCase{"StaticRatingListCarriesItsCaption", "Staticpfform", "ListBox2", "Motor KW"},
        NameCase{"StaticPoleListCarriesItsCaption", "Staticpfform", "ListBox1", "Motor Poles"},
        NameCase{"StaticFirstCapacitorWithItsCode", "Staticpfform", "Label6", "Capacitor 1: KRA9-2.5"},
        NameCase{"StaticEmptySecondCapacitor", "Staticpfform", "Label7", "Capacitor 2"},
        NameCase{"StaticEmptyThirdCapacitor", "Staticpfform", "Label8", "Capacitor 3"},
        NameCase{"StaticExitButton", "Staticpfform", "ExitButton", "Exit"},
        NameCase{"SoftApplicationList", "SoftStartSelect", "ListBox1", "Application"},
        NameCase{"SoftRatingList", "SoftStartSelect", "ListBox2", "Rating"},
        NameCase{"SoftSpeedList", "SoftStartSelect", "ListBox3", "Speed"},
        // A panel is named by its family: its proposal says the model box's
        // code, which the box says itself as the focus enters it.
        NameCase{"SoftRdv7Panel", "SoftStartSelect", "Panel1", "RDV7"},
        NameCase{"SoftQtrePanel", "SoftStartSelect", "Panel2", "QTRe"},
        NameCase{"SoftNamelessHpk5Panel", "SoftStartSelect", "^HPK5", "HPK5"},
        NameCase{"SoftRdv7ModelBox", "SoftStartSelect", "RDV7", "RDV7 model"},
        NameCase{"SoftQtreModelBox", "SoftStartSelect", "QTRe", "QTRe model"},
        NameCase{"SoftHpk5ModelBox", "SoftStartSelect", "HPK5", "HPK5 model"},
        NameCase{"SoftRdv7Enclosure", "SoftStartSelect", "Label18", "RDV7 Enclosure: IP42"},
        NameCase{"SoftRdv7Height", "SoftStartSelect", "Label22", "RDV7 Height: 380mm"},
        NameCase{"SoftRdv7Width", "SoftStartSelect", "Label23", "RDV7 Width: 185mm"},
        NameCase{"SoftRdv7Depth", "SoftStartSelect", "Label24", "RDV7 Depth: 180mm"},
        NameCase{"SoftEmptyQtreHeight", "SoftStartSelect", "Label15", "QTRe Height"},
        NameCase{"SoftHpk5Enclosure", "SoftStartSelect", "Label4", "HPK5 Enclosure: IP20"},
        NameCase{"SoftHpk5Depth", "SoftStartSelect", "Label10", "HPK5 Depth: 192mm"},
        NameCase{"SoftExitButton", "SoftStartSelect", "Button1", "Exit"},
        NameCase{"AboutProductNameWithItsVersion", "AboutBox", "ProductName", "Kestrix Calculations, Version 0.1"},
        NameCase{"AboutCopyrightWithTheComments", "AboutBox", "Copyright",
                 "Copyright (C) 2026 Kestrix Calculations, Comments"},
        NameCase{"AboutOkButton", "AboutBox", "OKButton", "OK"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.row); });

// ------------------------------------------------------- names that follow

TEST_F(AccessibilityTest, ConversionBoxesFollowTheSelectedUnitsWhetherOrNotTheTextParses) {
    WhileShown(FactoryOf("LinConvert"), [&](kx::Form& form) {
        auto& window = static_cast<kx::TLinConvert&>(form);
        window.InputGroup->Item(4)->click();  // Inch
        EXPECT_EQ(NameOf(window.InputBox), "Value in Inch");
        EXPECT_EQ(NameOf(window.FromUnit), "From: 1.00 \"");
        window.InputBox->selectAll();
        QTest::keyClick(window.InputBox, Qt::Key_Backspace);  // no number: reported, nothing rewritten
        EXPECT_EQ(NameOf(window.FromUnit), "From: blank \"") << "an empty box, as a screen reader calls one";
        window.OutputGroup->Item(5)->click();                 // Foot
        EXPECT_EQ(NameOf(window.OutputBox), "Result in Foot");
        EXPECT_EQ(NameOf(window.ToUnit), "To: 25.4 mm");  // what it still shows
    });
    EXPECT_EQ(ReportTexts().size(), 2);
}

// A unit is read as the radio button it is, without its group's caption as
// a label: a screen reader says a label before each item it reaches, and
// the group is said once, as the focus enters it.
TEST_F(AccessibilityTest, RadioItemsReadWithoutTheGroupAsTheirLabel) {
    WhileShown(FactoryOf("LinConvert"), [&](kx::Form& form) {
        auto& window = static_cast<kx::TLinConvert&>(form);
        for (kx::RadioGroup* group : {window.InputGroup, window.OutputGroup}) {
            QAccessibleInterface* item = QAccessible::queryAccessibleInterface(group->Item(2));
            ASSERT_TRUE(item);
            EXPECT_EQ(item->role(), QAccessible::RadioButton);
            EXPECT_EQ(item->text(QAccessible::Name), "Meter");
            EXPECT_TRUE(item->state().checkable);
            EXPECT_EQ(item->state().checked, group->ItemIndex() == 2);
            EXPECT_TRUE(item->relations(QAccessible::Label).isEmpty());
            EXPECT_EQ(item->parent()->object(), group);
            ASSERT_TRUE(item->actionInterface());
            item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            EXPECT_EQ(group->ItemIndex(), 2);
            EXPECT_TRUE(item->state().checked);
        }
    });
}

// A shown value's text is what it shows, its name what it is: a reader
// going over the window line by line reads "1.00 M", not "1.00 From: 1.00 M".
TEST_F(AccessibilityTest, ShownValuesTextIsWhatTheyShow) {
    WhileShown(FactoryOf("LinConvert"), [&](kx::Form& form) {
        auto& window = static_cast<kx::TLinConvert&>(form);
        QAccessibleInterface* from = QAccessible::queryAccessibleInterface(window.FromUnit);
        ASSERT_TRUE(from);
        EXPECT_EQ(from->role(), QAccessible::StaticText);
        EXPECT_EQ(from->text(QAccessible::Name), "From: 1.00 M");
        ASSERT_TRUE(from->textInterface());
        EXPECT_EQ(from->textInterface()->text(0, from->textInterface()->characterCount()), "M");
        EXPECT_FALSE(from->textInterface()->characterRect(0).isEmpty());
    });
}

TEST_F(AccessibilityTest, CapacitorNamesFollowTheSelection) {
    WhileShown(FactoryOf("Staticpfform"), [&](kx::Form& form) {
        auto& window = static_cast<kx::TStaticpfform&>(form);
        window.ListBox2->setCurrentRow(13);  // 160KW
        window.ListBox1->setCurrentRow(3);   // 8 Pole
        EXPECT_EQ(NameOf(window.Label6), "Capacitor 1: KRE9-20");
        EXPECT_EQ(NameOf(window.Label7), "Capacitor 2: KRE9-20");
        EXPECT_EQ(NameOf(window.Label8), "Capacitor 3: KRE9-10");
        window.ListBox2->setCurrentRow(10);  // 90KW
        EXPECT_EQ(NameOf(window.Label7), "Capacitor 2");
        EXPECT_EQ(NameOf(window.Label8), "Capacitor 3");
    });
}

TEST_F(AccessibilityTest, SizeNamesFollowTheSelection) {
    WhileShown(FactoryOf("SoftStartSelect"), [&](kx::Form& form) {
        auto& window = static_cast<kx::TSoftStartSelect&>(form);
        window.ListBox1->setCurrentRow(0);   // Agitator
        window.ListBox2->setCurrentRow(11);  // 30KW: a model without sizes
        EXPECT_EQ(Named<QLineEdit>(window, "HPK5")->text(), "HPK5-0096B");
        EXPECT_EQ(NameOf(Named<QLabel>(window, "Label4")), "HPK5 Enclosure");
        EXPECT_EQ(NameOf(Named<QLabel>(window, "Label6")), "HPK5 Height");
    });
}

// The proposals are heard with the window as it opens (Orca reads a dialog's
// description when no loose text is left to read), and each panel's labels
// are heard in its name, never one by one among the window's texts.
TEST_F(AccessibilityTest, SoftStarterWindowSaysItsProposalsAndPanelsHoldTheirLabels) {
    WhileShown(FactoryOf("SoftStartSelect"), [&](kx::Form& form) {
        auto& window = static_cast<kx::TSoftStartSelect&>(form);
        EXPECT_EQ(window.accessibleDescription(),
                  "RDV7: RDV70018, IP42, Height 380mm, Width 185mm, Depth 180mm, Three Phase Control. "
                  "QTRe: none, Two Phase Control, Internal Bypass. "
                  "HPK5: HPK5-0023B, IP20, Height 295mm, Width 156mm, Depth 192mm, Three Phase Control, "
                  "Internal Bypass");
        for (QLabel* label : window.findChildren<QLabel*>()) {
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(label);
            // Qt pairs a label with what it labels, that one "labelled" by it.
            const auto labelled = read->relations(QAccessible::Labelled);
            const bool inPanel = label->parentWidget() != &window;
            ASSERT_EQ(labelled.size(), inPanel ? 1 : 0) << label->objectName().toStdString();
            if (inPanel) {
                EXPECT_EQ(labelled[0].first->object(), label->parentWidget());
                EXPECT_EQ(labelled[0].first->role(), QAccessible::Grouping);
            }
        }
    });
}

// A model box is heard with what its panel shows below it, after its code,
// as a sighted user reads the panel; the details follow the selection.
TEST_F(AccessibilityTest, ModelBoxesDescribeWhatTheirPanelsShowBelowThem) {
    WhileShown(FactoryOf("SoftStartSelect"), [&](kx::Form& form) {
        auto& window = static_cast<kx::TSoftStartSelect&>(form);
        auto described = [](QWidget* box) { return QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description); };
        EXPECT_EQ(described(Named<QLineEdit>(window, "RDV7")), "IP42, Height 380mm, Width 185mm, Depth 180mm, Three Phase Control");
        EXPECT_EQ(described(Named<QLineEdit>(window, "QTRe")), "Two Phase Control, Internal Bypass");
        EXPECT_EQ(described(Named<QLineEdit>(window, "HPK5")),
                  "IP20, Height 295mm, Width 156mm, Depth 192mm, Three Phase Control, Internal Bypass");
        window.ListBox1->setCurrentRow(0);   // Agitator
        window.ListBox2->setCurrentRow(11);  // 30KW: a model without sizes
        EXPECT_EQ(described(Named<QLineEdit>(window, "HPK5")), "Three Phase Control, Internal Bypass");
    });
}

// ------------------------------------------------------- changes announced


// Each change of a result is announced once, with what it is; an event that
// changes no result, or fails, announces nothing.
TEST_F(AccessibilityTest, ChangedResultsAreAnnouncedOnceWithWhatTheyAre) {
    Announcements heard;
    WhileShown(FactoryOf("LinConvert"), [&](kx::Form& form) {
        auto& window = static_cast<kx::TLinConvert&>(form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        heard.Take();
        window.InputBox->setFocus();
        window.InputBox->selectAll();
        QTest::keyClicks(window.InputBox, "12");  // "1" leaves 1000 as it was
        EXPECT_EQ(heard.Take(), "Result in Millimeter 12000");
        QTest::keyClick(window.InputBox, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window.InputBox, Qt::Key_Delete);  // reported, nothing changes
        EXPECT_EQ(heard.Take(), "");
        QTest::keyClicks(window.InputBox, "3");
        window.OutputGroup->Item(1)->click();  // Centimeter
        EXPECT_EQ(heard.Take(), "Result in Millimeter 3000\nResult in Centimeter 300");
    });
    WhileShown(FactoryOf("Staticpfform"), [&](kx::Form& form) {
        auto& window = static_cast<kx::TStaticpfform&>(form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        heard.Take();
        window.ListBox2->setCurrentRow(13);  // 160KW
        window.ListBox1->setCurrentRow(3);   // 8 Pole
        window.ListBox2->setCurrentRow(10);  // 90KW
        EXPECT_EQ(heard.Take(),
                  "Capacitor 1 KRE9-20, Capacitor 2 KRE9-20\n"
                  "Capacitor 3 KRE9-10\n"
                  "Capacitor 1 KRE9-30, Capacitor 2 none, Capacitor 3 none");
    });
    WhileShown(FactoryOf("SoftStartSelect"), [&](kx::Form& form) {
        auto& window = static_cast<kx::TSoftStartSelect&>(form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        heard.Take();
        window.ListBox3->setCurrentRow(3);  // the speed changes no model
        window.ListBox1->setCurrentRow(0);   // Agitator
        window.ListBox2->setCurrentRow(11);  // 30KW
        window.repaint();                    // the selection runs again, to the same codes
        // Each changed proposal whole; QTRe's stays none.
        EXPECT_EQ(heard.Take(),
                  "RDV7: RDV70088, IP42, Height 380mm, Width 185mm, Depth 250mm, Three Phase Control. "
                  "HPK5: HPK5-0096B, Three Phase Control, Internal Bypass");
    });
}

// ------------------------------------------------------- a screen reader walk

// Every control that takes the focus or shows text, as the accessibility tree
// offers it: none without a name. The About box's picture box holds no
// picture and shows nothing to read.
struct Walk {
    // Paths of the nodes that should have a name and have none, so that a failure tells where each
    // one sits.
    QStringList unnamed;
    // Every object reached, named or not, for the check that the walk missed nothing.
    QSet<QObject*> met;

    // Goes depth first through the accessible children, adding one segment to the path at each
    // level.
    void Visit(QAccessibleInterface* iface, const QString& path) {
        // A hidden node ends its branch: its children are neither checked nor recorded as met.
        if (!iface || iface->state().invisible) return;
        QObject* object = iface->object();
        // Some nodes, such as the items of a list, have no QObject behind them. They are still
        // checked for a name but cannot be recorded.
        if (object) met.insert(object);
        const QAccessible::Role role = iface->role();
        // Either reason is enough: a label never takes the focus but is read for its role, and a
        // focusable control of some other role is still stopped at.
        const bool reads = iface->state().focusable || role == QAccessible::StaticText ||
                           role == QAccessible::EditableText || role == QAccessible::List ||
                           role == QAccessible::ListItem || role == QAccessible::RadioButton ||
                           role == QAccessible::PushButton;
        // A node without an object name is shown by its role number in hexadecimal, so a list item
        // appears as 22.
        const QString here =
            path + u'/' + (object && !object->objectName().isEmpty() ? object->objectName() : QString::number(role, 16));
        // Containers that fail the test for reading are passed over without complaint, yet their
        // children are visited all the same. The picture box is exempted by its object name, so
        // renaming it would make the About box fail.
        if (reads && iface->text(QAccessible::Name).isEmpty() && !(object && object->objectName() == "ProgramIcon"))
            unnamed << here;
        for (int i = 0; i < iface->childCount(); ++i) Visit(iface->child(i), here);
    }
};

// Checks in two directions: what the accessibility tree offers must have a name, and what the
// widget tree shows must be in the accessibility tree. Without the second, a control missing from
// the tree would pass unnoticed.
void ExpectEveryControlNamed(QWidget& window) {
    Walk walk;
    walk.Visit(QAccessible::queryAccessibleInterface(&window), window.objectName());
    EXPECT_TRUE(walk.unnamed.isEmpty()) << walk.unnamed.join(u'\n').toStdString();
    // The walk reached every shown control, so none escaped it.
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // QAbstractButton covers push buttons and radio buttons alike.
        const bool control = qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QAbstractButton*>(w) || qobject_cast<QListWidget*>(w);
        // Leaves out controls hidden within the window, which the walk skips too.
        if (control && w->isVisibleTo(&window)) {
            EXPECT_TRUE(walk.met.contains(w)) << "not reached: " << w->objectName().toStdString();
        }
    }
}

class ScreenReaderWalk : public AccessibilityTest, public ::testing::WithParamInterface<Window> {};

// Without this GoogleTest would print the bytes of the factory along with the name.
void PrintTo(const Window& w, std::ostream* os) { *os << w.name; }

TEST_P(ScreenReaderWalk, FindsNoUnnamedControl) {
    WhileShown(GetParam().make, [&](kx::Form& form) { ExpectEveryControlNamed(form); });
}

// The table is the parameter list, and the name of each row completes the name of its test.
INSTANTIATE_TEST_SUITE_P(EveryToolWindow, ScreenReaderWalk, ::testing::ValuesIn(kToolWindows),
                         [](const ::testing::TestParamInfo<Window>& info) { return std::string(info.param.name); });

TEST_F(AccessibilityTest, ScreenReaderWalkOfTheMainWindowFindsNoUnnamedControl) {
    kx::TSDIAppForm window;
    window.show();
    app().processEvents();
    ExpectEveryControlNamed(window);
}

}  // namespace

// The edit box: long pastes, alone and in a conversion window, keys at its
// limit, its caret and its undo.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstddef>
#include <functional>

#include "tests/ui/fixture.h"
#include "core/failure.h"
#include "tests/support/memory.h"
#include "ui/app/FailureReport.h"
#include "ui/widgets/EditBox.h"
#include "ui/windows/Busbar7.h"

namespace {

using EditBoxTest = UiTest;

// What is pasted reaches the handlers whole, past Qt's default cut at 32,767
// characters, up to the box's limit; beyond it the box refuses with a report
// and keeps what it had.
TEST_F(EditBoxTest, PasteTakenWholeUpToTheLimitThenRefusedWithAReport) {
    kx::EditBox box("12");
    QStringList seen;
    kx::On(&box, &QLineEdit::textEdited, &box, [&] { seen << box.text(); });
    box.show();

    const QString longest = QString(kx::EditBox::kMaxLength - 1, u'0') + u'1';
    for (const QString& text : {QString(40000, u'7'), longest}) {
        seen.clear();
        Paste(box, text, true);
        EXPECT_EQ(box.text().size(), text.size());
        EXPECT_EQ(seen, QStringList{text});
    }
    EXPECT_TRUE(reports.empty());

    box.setText("12");
    box.setCursorPosition(1);
    seen.clear();
    Paste(box, QString(kx::EditBox::kMaxLength, u'5'), false);
    QCoreApplication::processEvents();  // the report is posted
    EXPECT_EQ(box.text(), "12");
    EXPECT_EQ(box.cursorPosition(), 1);
    EXPECT_EQ(ReportTexts(), QStringList{"Text longer than 65536 characters is not accepted."});
    EXPECT_EQ(seen, QStringList{}) << "a handler ran for the refused edit";

    // Refused over a text that does not parse: the one report is the refusal's.
    kx::TLinConvert window;
    window.show();
    QTest::keyClick(window.InputBox, Qt::Key_X);
    const QString kept = window.InputBox->text();
    reports.clear();
    Paste(*window.InputBox, QString(kx::EditBox::kMaxLength + 1, u'5'), true);
    QCoreApplication::processEvents();
    EXPECT_EQ(ReportTexts(), QStringList{"Text longer than 65536 characters is not accepted."});
    EXPECT_EQ(window.InputBox->text(), kept);
}

// The whole pasted text reaches the conversion.
TEST_F(EditBoxTest, LinearWindowConvertsALongPastedNumber) {
    kx::TLinConvert window;
    window.InputGroup->SetItemIndex(2);   // Meter
    window.OutputGroup->SetItemIndex(0);  // Millimeter
    window.show();
    Paste(*window.InputBox, QString(kx::EditBox::kMaxLength - 1, u'0') + u'1', true);
    EXPECT_EQ(window.OutputBox->text(), "1000");
    EXPECT_TRUE(reports.empty());
}

// Keys that reach a full box faster than the program takes them (a slow
// machine, a paste of many keys) give one report, as a modal box that takes
// the keyboard at once would: keys sent before the report shows and while it
// is open change nothing behind it and stack no second report; once it is
// closed the box takes keys again.
TEST_F(EditBoxTest, BurstOfKeysAtTheLimitGivesOneReportAndChangesNothing) {
    const QString full(kx::EditBox::kMaxLength, u'5');
    kx::EditBox box(full);
    int handled = 0;
    kx::On(&box, &QLineEdit::textEdited, &box, [&] { ++handled; });
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.setFocus();
    box.end(false);

    const auto post = [&](Qt::Key key, const QString& text) {
        QCoreApplication::postEvent(&box, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
        QCoreApplication::postEvent(&box, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
    };
    const auto openReports = [] {
        int open = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<kx::FailureBox*>(w) && w->isVisible()) ++open;
        return open;
    };

    // The real report, closed by the timer below: at its first tick with a
    // report open it sends more, at the next it closes the report.
    int mostOpen = 0, closed = 0;
    bool moreSent = false;
    app().SetReporter([&](QWidget* owner, const QString& caption, const QString& text) {
        reports.push_back({owner, caption, text});
        kx::ShowFailureBox(owner, caption, text);
    });
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* report = dynamic_cast<kx::FailureBox*>(QApplication::activeModalWidget());
        if (!report) return;
        mostOpen = std::max(mostOpen, openReports());
        if (!moreSent) {
            // Keys meant for the box while the report is open, and a failure
            // raised meanwhile: neither gets through nor stacks a report.
            moreSent = true;
            post(Qt::Key_Backspace, QString());
            post(Qt::Key_7, QStringLiteral("7"));
            QTimer::singleShot(0, [] { app().Dispatch([] { throw kx::Failure(u"raised while a report is open"); }); });
            return;
        }
        report->OkButton->click();
        ++closed;
    });
    closer.start(5);

    for (int i = 0; i < 200; ++i) {
        post(Qt::Key_7, QStringLiteral("7"));
        if (i == 100) post(Qt::Key_Backspace, QString());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed > 0 && !QApplication::activeModalWidget(); }, 20000));
    QCoreApplication::processEvents();
    closer.stop();

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, "Text longer than 65536 characters is not accepted.");
    EXPECT_EQ(mostOpen, 1);
    EXPECT_EQ(openReports(), 0);
    EXPECT_TRUE(box.text() == full) << "the text changed, to " << box.text().size() << " characters";
    EXPECT_EQ(handled, 0);

    // Closed: keys reach the box again, and a key past the limit is
    // reported again.
    reports.clear();
    RecordReports();
    post(Qt::Key_Backspace, QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(box.text().size(), full.size() - 1);
    EXPECT_EQ(handled, 1);
    post(Qt::Key_7, QStringLiteral("7"));
    post(Qt::Key_7, QStringLiteral("7"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !reports.empty(); }));
    EXPECT_TRUE(box.text() == full.chopped(1) + u'7') << "the text has " << box.text().size() << " characters";
    EXPECT_EQ(handled, 2);
    EXPECT_EQ(ReportTexts(), QStringList{"Text longer than 65536 characters is not accepted."});
}

// The caret of a focused box holding a long text is lit without blinking (a
// blink repaints the whole text); a short text, or no focus, blinks again
// at the platform's rate.
TEST_F(EditBoxTest, CaretSteadyOnlyWhileALongTextHasTheFocus) {
    const int platform = QApplication::cursorFlashTime();
    ASSERT_GT(platform, 0);
    QWidget window;
    auto* box = new kx::EditBox("1", &window);
    auto* other = new kx::EditBox("2", &window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    EXPECT_EQ(QApplication::cursorFlashTime(), platform);

    Paste(*box, QString(kx::EditBox::kSteadyCaretLength + 1, u'0'), true);
    EXPECT_EQ(QApplication::cursorFlashTime(), 0);
    other->setFocus();
    EXPECT_EQ(QApplication::cursorFlashTime(), platform);
    box->setFocus();
    EXPECT_EQ(QApplication::cursorFlashTime(), 0);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(QApplication::cursorFlashTime(), platform);
    QTest::keyClick(box, Qt::Key_0);
    EXPECT_EQ(QApplication::cursorFlashTime(), 0);
    delete box;  // gone with the focus: the caret blinks again elsewhere
    EXPECT_EQ(QApplication::cursorFlashTime(), platform);
}

// Tabbed into, a box selects its text and Qt scrolls to the caret at its
// end: a result too wide for the box would read from its middle, as another
// number. The focused box shows the whole text from its first character,
// narrowed, and has its window's font again once the focus leaves; a text
// no stretch holds still scrolls to the caret, as Qt's box does.
TEST_F(EditBoxTest, FocusedBoxShowsAResultWholeFromItsFirstCharacter) {
    const QString result = QStringLiteral("0.393700787401575");
    QWidget window;
    auto* box = new kx::EditBox(result, &window);
    auto* other = new kx::EditBox("2", &window);
    const QFont windowFont = box->font();
    // Room for about nine tenths of the text in the window's font.
    box->setFixedWidth(QFontMetrics(windowFont).horizontalAdvance(result) * 9 / 10);
    other->move(0, 40);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();

    const auto firstShown = [box] {
        box->grab();  // Qt places the text as it paints it
        const QRect inside = box->contentsRect();
        return box->cursorPositionAt(QPoint(inside.left() + 1, inside.center().y()));
    };
    const auto lastShown = [box] {
        const QRect inside = box->contentsRect();
        return box->cursorPositionAt(QPoint(inside.right() - 1, inside.center().y()));
    };
    QTest::keyClick(other, Qt::Key_Tab);
    ASSERT_TRUE(box->hasFocus());
    ASSERT_EQ(box->selectedText(), result);
    EXPECT_EQ(firstShown(), 0);
    EXPECT_EQ(lastShown(), result.size());
    EXPECT_LT(box->font().stretch(), windowFont.stretch() == 0 ? 100 : windowFont.stretch());

    QTest::keyClick(box, Qt::Key_Tab);
    ASSERT_FALSE(box->hasFocus());
    EXPECT_EQ(box->font(), windowFont);
    EXPECT_FALSE(box->testAttribute(Qt::WA_SetFont)) << "the box would no longer follow its window's font";

    const QString typed(200, u'7');
    box->setText(typed);
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    EXPECT_GT(firstShown(), 0);
    EXPECT_EQ(lastShown(), typed.size());
}

// As the window system delivers a drop: entering the box first, which takes
// the drag as its target.
bool Drop(QWidget& box, const QString& text) {
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(box.rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&box, &enter);
    QDropEvent drop(box.rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&box, &drop);
    return drop.isAccepted();
}

// As the user pastes by the box's context menu: a right click, then Paste.
void PasteByTheContextMenu(QWidget& box) {
    QContextMenuEvent click(QContextMenuEvent::Mouse, box.rect().center(), box.mapToGlobal(box.rect().center()));
    QApplication::sendEvent(&box, &click);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_TRUE(menu);
    const QList<QAction*> entries = menu->actions();
    const auto paste = std::ranges::find_if(entries, [](QAction* a) { return a->text().startsWith("&Paste"); });
    ASSERT_NE(paste, entries.end());
    menu->close();
    (*paste)->trigger();
}

// A text too long for the box is refused before the box takes it, by each way
// a whole text arrives: the box keeps its text, selection and caret, one
// report says why, and nothing of the text stays in memory (Qt's line edit
// would keep some 19 bytes a character of a text it takes and then undoes).
TEST_F(EditBoxTest, TooLongTextRefusedBeforeTheBoxTakesItByEveryWay) {
    constexpr qsizetype kLong = 1 << 20;  // a megabyte of digits
    struct Case {
        const char* how;
        std::function<void(kx::EditBox&, const QString&)> insert;
        bool keepsSelection = true;  // a drag moves the caret as it passes over the box
    };
    const Case cases[] = {
        {"Ctrl+V", [](kx::EditBox& box, const QString& text) { Paste(box, text, false); }},
        {"Shift+Insert",
         [](kx::EditBox& box, const QString& text) {
             QGuiApplication::clipboard()->setText(text);
             QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
         }},
        {"the context menu's Paste",
         [](kx::EditBox& box, const QString& text) {
             QGuiApplication::clipboard()->setText(text);
             PasteByTheContextMenu(box);
         }},
        {"a drop", [](kx::EditBox& box, const QString& text) { EXPECT_FALSE(Drop(box, text)); }, false},
    };
    for (const Case& c : cases) {
        kx::EditBox box("12");
        QStringList seen;
        kx::On(&box, &QLineEdit::textEdited, &box, [&] { seen << box.text(); });
        box.show();
        box.setFocus();
        box.setSelection(1, 1);
        reports.clear();
        QCoreApplication::processEvents();
        const std::size_t before = HeapInUse();
        {
            const QString text(kLong, u'5');
            c.insert(box, text);
            QCoreApplication::processEvents();  // the report is posted
            QGuiApplication::clipboard()->clear();
        }
        EXPECT_LT(HeapInUse(), before + 512 * 1024) << c.how << ": the refused text kept in memory";
        EXPECT_EQ(box.text(), "12") << c.how;
        if (c.keepsSelection) {
            EXPECT_EQ(box.selectedText(), "2") << c.how;
        }
        EXPECT_EQ(ReportTexts(), QStringList{"Text longer than 65536 characters is not accepted."}) << c.how;
        EXPECT_EQ(seen, QStringList{}) << c.how << ": a handler ran for the refused edit";
    }
}

// Up to the limit the same ways take the text, over the selection.
TEST_F(EditBoxTest, TextUpToTheLimitTakenByTheContextMenuAndADrop) {
    kx::EditBox box("12");
    box.show();
    box.selectAll();
    QGuiApplication::clipboard()->setText(QString(kx::EditBox::kMaxLength, u'4'));
    PasteByTheContextMenu(box);
    if (HasFatalFailure()) return;
    EXPECT_EQ(box.text(), QString(kx::EditBox::kMaxLength, u'4'));

    box.setText("1");
    EXPECT_TRUE(Drop(box, QString(kx::EditBox::kMaxLength - 1, u'7')));
    EXPECT_EQ(box.text().size(), kx::EditBox::kMaxLength);
    QCoreApplication::processEvents();
    EXPECT_TRUE(reports.empty());
}

// Small edits keep their undo; large ones drop the history instead of keeping
// a record of every pasted character for good.
TEST_F(EditBoxTest, UndoKeptForTypingDroppedAfterLargePastes) {
    kx::EditBox box("5");
    box.show();
    box.end(false);
    QTest::keyClicks(&box, "12");
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.text(), "5");

    // The same long text pasted over itself: Qt would record it twice over.
    const QString text(kx::EditBox::kMaxLength, u'3');
    Paste(box, text, true);
    Paste(box, text, true);
    EXPECT_FALSE(box.isUndoAvailable());
    EXPECT_EQ(box.text(), text);
}

// An Alt chord is a command key: it types nothing and changes nothing, in a
// conversion window as anywhere. What the layout gives with AltGr (X11 tells
// it apart from Alt; Windows sends it as Ctrl+Alt) is typed.
TEST_F(EditBoxTest, AltChordTypesNothingAltGrCharacterIsTyped) {
    kx::TLinConvert window;
    window.show();
    window.InputBox->setFocus();
    window.InputBox->selectAll();
    const QString input = window.InputBox->text(), output = window.OutputBox->text();
    Announcements heard;
    struct Chord {
        const char* what;
        Qt::Key key;
        const char* text;
        Qt::KeyboardModifiers held;
    };
    const Chord chords[] = {
        {"Alt+5", Qt::Key_5, "5", Qt::AltModifier},
        {"Alt+C", Qt::Key_C, "c", Qt::AltModifier},
        {"Alt+Shift+C", Qt::Key_C, "C", Qt::AltModifier | Qt::ShiftModifier},
        {"Alt+keypad 5", Qt::Key_5, "5", Qt::AltModifier | Qt::KeypadModifier},
    };
    for (const Chord& c : chords) {
        QKeyEvent press(QEvent::KeyPress, c.key, c.held, QString::fromUtf8(c.text));
        QApplication::sendEvent(window.InputBox, &press);
        EXPECT_EQ(window.InputBox->text(), input) << c.what;
        EXPECT_TRUE(window.InputBox->hasSelectedText()) << c.what;
    }
    EXPECT_EQ(window.OutputBox->text(), output);
    EXPECT_EQ(heard.Take(), "");
    EXPECT_TRUE(reports.empty());

    const Chord characters[] = {
        {"AltGr+Q on X11", Qt::Key_At, "@", Qt::GroupSwitchModifier},
        {"AltGr+E on Windows", Qt::Key_unknown, "\u20ac", Qt::ControlModifier | Qt::AltModifier},
    };
    for (const Chord& c : characters) {
        kx::EditBox box;
        box.show();
        QKeyEvent press(QEvent::KeyPress, c.key, c.held, QString::fromUtf8(c.text));
        QApplication::sendEvent(&box, &press);
        EXPECT_EQ(box.text(), QString::fromUtf8(c.text)) << c.what;
    }
}

}  // namespace

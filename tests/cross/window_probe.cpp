// Windows only, for the tests under wine: the program's windows, created as
// the program creates them, on the Windows platform at the DPI the prefix
// sets, each shown as the program shows it and looked at:
//   fonts          the faces the windows ask for, as GDI and Qt resolve
//                  them: "<family>: gdi=<face> qt=<family>", one a line;
//                  exit code 1 unless both give every face its own name
//   check [folder] every window: nothing a user reads is cut off (each
//                  caption, label and list item has the room its text needs
//                  in the font drawn, and lies inside what holds it), and a
//                  window that cannot be resized has no sizing border; one
//                  line per fault, exit code 1 if any. With a folder, each
//                  window as drawn is saved there as NAME.png. Shown values
//                  narrowed into their room are listed as notes.
#include <windows.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "ui/app/Application.h"
#include "ui/app/FailureReport.h"
#include "ui/app/Fonts.h"
#include "ui/app/Form.h"
#include "ui/widgets/ShownValue.h"
#include "ui/windows/Forms.h"

namespace {

QStringList faults, notes;

QString NameOf(const QWidget& w) {
    if (!w.objectName().isEmpty()) return w.objectName();
    return QString::fromLatin1(w.metaObject()->className());
}

void Fault(const QWidget& window, const QWidget& control, const QString& what) {
    const QString fault = QStringLiteral("%1: %2 %3").arg(NameOf(window), NameOf(control), what);
    if (!faults.contains(fault)) faults << fault;
}

QString Size(QSize s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

// The room a control's text needs against the room it has.
void CheckText(const QWidget& window, const QWidget& w) {
    const QFontMetrics fm = w.fontMetrics();
    auto needs = [&](QSize need, const QString& text) {
        if (w.width() < need.width() || w.height() < need.height())
            Fault(window, w, QStringLiteral("\"%1\" needs %2, has %3").arg(text, Size(need), Size(w.size())));
    };
    if (auto* label = qobject_cast<const QLabel*>(&w)) {
        if (!label->text().isEmpty() && !label->wordWrap()) {
            needs({label->sizeHint().width(), fm.height()}, label->text());
            const int stretch = label->font().stretch();
            // A stretch of a few per cent reads as the same face; beyond it
            // the text is squeezed.
            // A shown value (a unit's symbol, a code) is narrowed into its
            // room by design: noted, not a fault.
            if (stretch != QFont::AnyStretch && stretch < 95) {
                const QString what = QStringLiteral("\"%1\" squeezed to %2 %").arg(label->text()).arg(stretch);
                if (dynamic_cast<const kx::ShownValue*>(label)) {
                    const QString note = QStringLiteral("note: %1: %2 %3").arg(NameOf(window), NameOf(w), what);
                    if (!notes.contains(note)) notes << note;
                } else {
                    Fault(window, w, what);
                }
            }
        }
    } else if (auto* button = qobject_cast<const QAbstractButton*>(&w)) {
        // A push button's hint holds the style's least width as well.
        const int text = qobject_cast<const QPushButton*>(&w)
                             ? fm.horizontalAdvance(button->text()) + 2 * fm.averageCharWidth()
                             : button->sizeHint().width();
        if (!button->text().isEmpty()) needs({text, fm.height()}, button->text());
    } else if (auto* group = qobject_cast<const QGroupBox*>(&w)) {
        if (!group->title().isEmpty())
            needs({fm.horizontalAdvance(group->title()) + 2 * fm.averageCharWidth(), fm.height()}, group->title());
    } else if (auto* list = qobject_cast<const QListWidget*>(&w)) {
        const int margin = 2 * (w.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &w) + 1);
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem* item = list->item(i);
            const QRect room = list->visualItemRect(item);
            const QSize need(fm.horizontalAdvance(item->text()) + margin, fm.height());
            const int width = list->viewport()->width();
            if (width < need.width() || room.height() < need.height())
                Fault(window, w, QStringLiteral("item \"%1\" needs %2, has %3x%4")
                                     .arg(item->text(), Size(need)).arg(width).arg(room.height()));
        }
    } else if (auto* edit = qobject_cast<const QLineEdit*>(&w)) {
        // Long values are elided by design; the line itself must fit.
        if (w.height() < fm.height() + 2) Fault(window, w, QStringLiteral("a line of text needs %1 high, has %2").arg(fm.height() + 2).arg(w.height()));
        (void)edit;
    } else if (auto* bar = qobject_cast<const QMenuBar*>(&w)) {
        needs(bar->sizeHint().boundedTo(QSize(w.width(), 10000)), QStringLiteral("menu bar"));
    }
}

// Every shown control inside what holds it: a frame's border and a group's
// bottom line stay clear.
void CheckPlaces(const QWidget& window, const QWidget& parent) {
    for (QObject* child : parent.children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow() || !w->isVisibleTo(&window)) continue;
        QRect room = parent.rect();
        auto* frame = qobject_cast<const QFrame*>(&parent);
        if (frame && !qobject_cast<const QGroupBox*>(&parent) && !qobject_cast<const QAbstractScrollArea*>(&parent))
            room = parent.contentsRect();
        if (qobject_cast<const QGroupBox*>(&parent)) room.adjust(1, 1, -1, -1);  // its frame lines
        if (!room.contains(w->geometry()) && !qobject_cast<const QAbstractScrollArea*>(&parent))
            Fault(window, *w, QStringLiteral("at %1,%2 %3 leaves %4's room %5,%6 %7")
                                  .arg(w->x()).arg(w->y()).arg(Size(w->size()), NameOf(parent))
                                  .arg(room.x()).arg(room.y()).arg(Size(room.size())));
        CheckText(window, *w);
        if (!qobject_cast<const QAbstractScrollArea*>(w)) CheckPlaces(window, *w);
    }
}

void Check(QWidget& window, const QString& shots) {
    if (!QTest::qWaitForWindowExposed(&window)) faults << QStringLiteral("%1: never shown").arg(NameOf(window));
    QApplication::processEvents();
    const HWND hwnd = reinterpret_cast<HWND>(window.winId());
    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    if (window.minimumSize() == window.maximumSize() && (style & WS_THICKFRAME))
        faults << QStringLiteral("%1: a sizing border on a window that cannot be resized").arg(NameOf(window));
    CheckPlaces(window, window);
    // Menus and the status bar in the fonts Windows sets for them.
    if (qobject_cast<QMainWindow*>(&window)) {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        const std::pair<QWidget*, const wchar_t*> bars[] = {
            {window.findChild<QMenuBar*>(), metrics.lfMenuFont.lfFaceName},
            {window.findChild<QStatusBar*>(), metrics.lfStatusFont.lfFaceName}};
        for (const auto& [bar, face] : bars) {
            const QString want = QString::fromWCharArray(face), drawn = bar ? QFontInfo(bar->font()).family() : QString();
            if (bar && drawn.compare(want, Qt::CaseInsensitive) != 0)
                Fault(window, *bar, QStringLiteral("drawn in %1, not the system's %2").arg(drawn, want));
        }
    }
    if (!shots.isEmpty()) window.grab().save(shots + u'/' + NameOf(window) + QStringLiteral(".png"));
    // Every state a click on a choice leads to: each unit, rating, pole and
    // family shows its own texts.
    for (QRadioButton* radio : window.findChildren<QRadioButton*>()) {
        const QRadioButton* was = nullptr;
        for (QRadioButton* r : window.findChildren<QRadioButton*>())
            if (r->isChecked() && r->group() == radio->group()) was = r;
        radio->click();
        QApplication::processEvents();
        CheckPlaces(window, window);
        if (was) const_cast<QRadioButton*>(was)->click();
    }
    for (QListWidget* list : window.findChildren<QListWidget*>()) {
        const int was = list->currentRow();
        for (int row = 0; row < list->count(); ++row) {
            list->setCurrentRow(row);
            QApplication::processEvents();
            CheckPlaces(window, window);
        }
        list->setCurrentRow(was);
    }
    QApplication::processEvents();
}

int Fonts() {
    int status = 0;
    for (const char* family : {kx::kTahomaFamily, kx::kSystemFamily, kx::kMsSansSerifFamily}) {
        const QString name = QString::fromLatin1(family);
        HDC dc = GetDC(nullptr);
        HFONT font = CreateFontW(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                                 reinterpret_cast<const wchar_t*>(name.utf16()));
        HGDIOBJ old = SelectObject(dc, font);
        wchar_t face[LF_FACESIZE] = {};
        GetTextFaceW(dc, LF_FACESIZE, face);
        SelectObject(dc, old);
        DeleteObject(font);
        ReleaseDC(nullptr, dc);
        const QString gdi = QString::fromWCharArray(face);
        const QString qt = QFontInfo(kx::WindowFont(name, kx::kEightPointPixels)).family();
        std::printf("%s: gdi=%s qt=%s\n", family, gdi.toUtf8().constData(), qt.toUtf8().constData());
        if (gdi.compare(name, Qt::CaseInsensitive) != 0 || qt.compare(name, Qt::CaseInsensitive) != 0) status = 1;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    kx::Application app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("fonts")) return Fonts();
    if (mode != QLatin1String("check")) return 2;
    const QString shots = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    app.Initialize();
    kx::CreateForms(app);

    QWidget* main = app.MainForm();
    main->show();
    Check(*main, shots);
    std::vector<kx::Form*> forms;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<kx::Form*>(top)) forms.push_back(form);
    std::sort(forms.begin(), forms.end(), [](auto* a, auto* b) { return NameOf(*a) < NameOf(*b); });
    for (kx::Form* form : forms) {
        QTimer::singleShot(0, form, [form, &shots] {
            Check(*form, shots);
            // What the window's places grew by for its texts (1 where they fit).
            const kx::RoomScale grew = form->Scaled();
            if (grew != kx::RoomScale{})
                notes << QStringLiteral("note: %1: grew %2 x %3 for its texts, to %4")
                             .arg(NameOf(*form)).arg(grew.x, 0, 'f', 3).arg(grew.y, 0, 'f', 3).arg(Size(form->size()));
            form->Close();
        });
        form->ShowModal();
    }
    // The failure report, as a parse failure shows it.
    std::unique_ptr<kx::FailureBox> box =
        kx::MakeFailureBox(main, app.Title(), QStringLiteral("'x' is not a valid floating point value"));
    box->show();
    Check(*box, shots);
    box.reset();
    main->hide();

    for (const QString& note : notes) std::printf("%s\n", note.toUtf8().constData());
    for (const QString& fault : faults) std::printf("%s\n", fault.toUtf8().constData());
    std::printf("%d windows looked at, %lld faults\n", int(forms.size()) + 2, static_cast<long long>(faults.size()));
    return faults.isEmpty() ? 0 : 1;
}

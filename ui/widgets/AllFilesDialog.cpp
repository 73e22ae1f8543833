#include "ui/widgets/AllFilesDialog.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCompleter>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTreeView>
#include <QWindow>
#include <optional>
#include <unordered_map>
#include <utility>

#include "ui/app/Announcement.h"
#include "ui/app/FreedMemory.h"
#include "ui/widgets/FileIconsByName.h"
#include "ui/widgets/LineEditAccessible.h"
#include "ui/widgets/ReadOnlyTextAccessible.h"

namespace kx {

AllFilesDialog::AllFilesDialog(QWidget* owner) : QFileDialog(owner) {
    UseLineEditAccessible();  // its name box read whole, as the program's own
#ifndef Q_OS_WIN
    // Qt's own dialog is the platform's here: a native one would apply
    // "*.*" literally, and ours shows the same entry and lists every file.
    // On Windows the system's dialog is the platform's, and there "*.*"
    // matches every file.
    setOption(QFileDialog::DontUseNativeDialog);
#endif
    // One for every dialog, for as long as the program runs: a dialog's file
    // list asks it from its own thread until the list is gone, after the
    // dialog's own members.
    static FileIconsByName* const icons = new FileIconsByName;
    setIconProvider(icons);
    // All files: pipes, sockets and devices as well, as they are never opened.
    setFilter(filter() | QDir::System);
    // The program writes nothing, and its dialog changes nothing on disk
    // either: no new folder, no renaming, no deleting.
    setOption(QFileDialog::ReadOnly);
    MendAccessibility();
}

namespace {

// Marks the dialog's controls read by this file's interfaces: the combo
// boxes a label now names, the file list's pages and its two views.
constexpr char kMended[] = "kxMendedAccessible";

// Qt tells a screen reader only that a file list has the focus, after any
// item had it; the file that has it is what the user needs to hear, as a
// sighted user sees it marked.
class CurrentItemTeller : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) {
            auto* view = static_cast<QAbstractItemView*>(watched);
            QMetaObject::invokeMethod(view, [view] { Tell(*view); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void Tell(QAbstractItemView& view) {
        const QModelIndex current = view.currentIndex();
        if (!view.hasFocus() || !QAccessible::isActive() || !current.isValid()) return;
        // A tree's cells are counted row by row after its header's; a
        // list's items one by one. The dialog's lists show one folder,
        // without branches, so the row is the row shown.
        int child = current.row();
        if (auto* tree = qobject_cast<QTreeView*>(&view))
            child = (current.row() + (tree->header() ? 1 : 0)) * current.model()->columnCount() + current.column();
        QAccessibleEvent focus(&view, QAccessible::Focus);
        focus.setChild(child);
        QAccessible::updateAccessibility(&focus);
    }
};

// The name box as the program's own edit boxes: its select-all as Tab
// enters it, and its deselect as the focus leaves, are not told apart from
// the focus (LineEditAccessible.h).
class NameBoxQuiet : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut) return false;
        // Being destroyed, the box is a plain widget by the time it gives up
        // the focus: left to Qt.
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (!box) return false;
        // The name completion's list takes the focus as it opens: its
        // completer keeps that from the box (a box that lost the focus no
        // longer writes the name picked in the list), so it must see it.
        if (e->type() == QEvent::FocusOut && box->completer() && box->completer()->popup() &&
            box->completer()->popup()->isVisible())
            return false;
        const QuietSelection quiet(*box);
        watched->event(e);  // the box's own handling, inside the quiet (no filter runs again)
        return true;
    }
};

// The name completion's model as its list shows it: names only. Qt reads a
// list's items as cells of all its model's columns, so with the file
// list's size, kind and date beside each name, Down onto the second name
// was heard as the first name's size ("0 bytes").
class NamesOnly : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return sourceModel() && sourceModel()->columnCount(mapToSource(parent)) > 0 ? 1 : 0;
    }
};

// Given a model of another kind, the completer no longer waits for a folder
// the file list still reads: a name typed before its folder is read is
// completed once it is, as Qt's completer does for the file list's model.
void ShowNamesOnly(QCompleter& completer) {
    auto* files = qobject_cast<QFileSystemModel*>(completer.model());
    if (!files) return;
    const int role = completer.completionRole();
    completer.setModel(new NamesOnly(&completer));
    static_cast<NamesOnly*>(completer.model())->setSourceModel(files);
    completer.setCompletionRole(role);
    QObject::connect(files, &QFileSystemModel::directoryLoaded, &completer, [&completer](const QString& folder) {
        QWidget* box = completer.widget();
        if (box && box->hasFocus() && !completer.popup()->isVisible() &&
            completer.completionPrefix().startsWith(folder))
            completer.complete();
    });
}

// While the list shows, the name box writes each name the user moves to
// in it; the list says the name, the box is not heard saying it again.
class CompletionTeller : public QObject {
public:
    CompletionTeller(QWidget& dialog, QAbstractItemView& list, QLineEdit* box)
        : QObject(&list), dialog_(dialog), list_(list), box_(box) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show && list_.model()) {
            const int names = list_.model()->rowCount(list_.rootIndex());
            Announce(dialog_, names == 1 ? QStringLiteral("1 completion") : QStringLiteral("%1 completions").arg(names));
            if (box_ && !quiet_) quiet_.emplace(*box_, true);
        } else if (e->type() == QEvent::Hide) {
            quiet_.reset();
        }
        return false;
    }

private:
    QWidget& dialog_;
    QAbstractItemView& list_;
    QLineEdit* box_;
    std::optional<QuietSelection> quiet_;
};

// A combo box of the dialog as Qt presents one (its list, its popup), that
// also gives its shown text as its text: a screen reader reads a combo box's
// label from the label's buddy and its value from its text, and Qt's own
// gives none, so a labelled combo box would be heard without its value.
class DialogComboAccessible : public QAccessibleWidget, public ReadOnlyTextAccessible {
public:
    explicit DialogComboAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(Box()->view()) : nullptr;
    }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == Box()->view() ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name || t == QAccessible::Value) return Box()->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = Box()->view()->isVisible();
        return s;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& name) override {
        if (name != showMenuAction() && name != pressAction()) return;
        if (Box()->view()->isVisible())
            Box()->hidePopup();
        else
            Box()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    QString ShownText() const override { return Box()->currentText(); }
    // Where the text shows: the box, for a reader that places words.
    QRect ShownArea() const override { return QRect(Box()->mapToGlobal(QPoint(0, 0)), Box()->size()); }

private:
    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
};

// A file of the List View, as the list shows it: its name.
class FileItemAccessible : public QAccessibleInterface {
public:
    FileItemAccessible(QListView& view, const QModelIndex& index) : view_(&view), index_(index) {}

    bool isValid() const override { return view_ && index_.isValid() && index_.model() == view_->model(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return QString();
        if (t == QAccessible::Description) return index_.data(Qt::AccessibleDescriptionRole).toString();
        if (t != QAccessible::Name) return QString();
        const QString name = index_.data(Qt::AccessibleTextRole).toString();
        return name.isEmpty() ? index_.data(Qt::DisplayRole).toString() : name;
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return QRect();
        const QRect shown = view_->visualRect(index_);
        return shown.isNull() ? shown : shown.translated(view_->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) return s;
        if (!QRect(view_->mapToGlobal(QPoint(0, 0)), view_->size()).intersects(rect())) s.invisible = true;
        s.selected = view_->selectionModel() && view_->selectionModel()->isSelected(index_);
        s.focused = view_->currentIndex() == index_;
        if (index_.flags() & Qt::ItemIsSelectable) {
            s.selectable = s.focusable = true;
            s.extSelectable = view_->selectionMode() == QAbstractItemView::ExtendedSelection;
            s.multiSelectable = view_->selectionMode() == QAbstractItemView::MultiSelection;
        }
        return s;
    }

    QModelIndex Index() const { return index_; }

private:
    QPointer<QListView> view_;
    QPersistentModelIndex index_;
};

// The List View of the file list: an item for each file of the folder
// shown. Qt 6.4 reads a list's items as the cells of every column of its
// model, counted under the model's top rather than the folder: two files
// were "List with 4 items" (the top's one row, four columns), and the
// second file, told as the list's second item, was heard as the first
// one's size.
class FileListAccessible : public QAccessibleWidget {
public:
    explicit FileListAccessible(QListView* view) : QAccessibleWidget(view, QAccessible::List) {}
    ~FileListAccessible() override {
        for (const auto& [row, id] : items_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return View()->model() ? View()->model()->rowCount(View()->rootIndex()) : 0; }
    QAccessibleInterface* child(int row) const override {
        QListView* view = View();
        if (row < 0 || row >= childCount()) return nullptr;
        const QModelIndex index = view->model()->index(row, view->modelColumn(), view->rootIndex());
        if (auto made = items_.find(row); made != items_.end()) {
            auto* item = static_cast<FileItemAccessible*>(QAccessible::accessibleInterface(made->second));
            if (item && item->Index() == index) return item;
            // Rows come and go as a folder is read, and the list moves to
            // another folder: this row is another file now.
            QAccessible::deleteAccessibleInterface(made->second);
            items_.erase(made);
        }
        auto* item = new FileItemAccessible(*view, index);
        items_[row] = QAccessible::registerAccessibleInterface(item);
        return item;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        auto* item = dynamic_cast<const FileItemAccessible*>(child);
        if (!item || !item->isValid() || item->parent() != this) return -1;
        const QModelIndex index = item->Index();
        return index.parent() == View()->rootIndex() ? index.row() : -1;
    }
    QAccessibleInterface* focusChild() const override {
        const QModelIndex current = View()->currentIndex();
        return current.isValid() && current.parent() == View()->rootIndex() ? child(current.row()) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QModelIndex at = View()->indexAt(View()->viewport()->mapFromGlobal(QPoint(x, y)));
        return at.isValid() && at.parent() == View()->rootIndex() ? child(at.row()) : nullptr;
    }

private:
    QListView* View() const { return static_cast<QListView*>(widget()); }

    mutable std::unordered_map<int, QAccessible::Id> items_;  // by row, made as asked for
};

// Qt's dialog shows one of its two file views at a time, and both follow
// one selection: the hidden one tells a screen reader of every move too,
// and in the List View the detail view's row was heard as the list's item.
bool FromHiddenFileView(const QAccessibleEvent& event) {
    switch (event.type()) {
        case QAccessible::Focus:
        case QAccessible::Selection:
        case QAccessible::SelectionAdd:
        case QAccessible::SelectionRemove:
        case QAccessible::SelectionWithin: break;
        default: return false;
    }
    auto* view = qobject_cast<QAbstractItemView*>(event.object());
    return view && view->property(kMended).toBool() && !view->isVisible();
}

QAccessible::UpdateHandler beneathHiddenViews = nullptr;

// Qt calls an installed handler instead of telling the platform: what it
// lets through goes on as it would have, with whatever handler is
// installed meanwhile out of the way.
void HiddenFileViewsQuiet(QAccessibleEvent* event) {
    if (FromHiddenFileView(*event)) return;
    if (beneathHiddenViews) return beneathHiddenViews(event);
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(installed);
}

QAccessibleInterface* DialogAccessibleFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("QListView") && object->property(kMended).toBool())
        return new FileListAccessible(static_cast<QListView*>(object));
    // The pages of the file list's two views, one shown at a time: a plain
    // container for a screen reader too, not a "layered pane" said before
    // the list, which a sighted user never sees.
    if (key == QLatin1String("QStackedWidget") && object->property(kMended).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Client);
    if (key != QLatin1String("QComboBox")) return nullptr;
    auto* box = static_cast<QComboBox*>(object);
    if (box->isEditable() || !box->property(kMended).toBool()) return nullptr;
    return new DialogComboAccessible(box);
}

}  // namespace

void AllFilesDialog::MendAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(DialogAccessibleFactory);
        beneathHiddenViews = QAccessible::installUpdateHandler(HiddenFileViewsQuiet);
        return true;
    }();
    (void)installed;
    // Qt's dialog gives only the name box's label a buddy; a label is read
    // with the control it is the buddy of.
    const std::pair<const char*, const char*> labelled[] = {{"lookInLabel", "lookInCombo"},
                                                            {"fileTypeLabel", "fileTypeCombo"}};
    for (const auto& [label, control] : labelled) {
        auto* caption = findChild<QLabel*>(QLatin1String(label));
        auto* box = findChild<QWidget*>(QLatin1String(control));
        if (!caption || !box) continue;
        caption->setBuddy(box);
        box->setProperty(kMended, true);
        // Qt's dialog has had the box read already, as it filled it: the
        // interface made then gives way to this one.
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(box);
            made && !dynamic_cast<DialogComboAccessible*>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
    if (auto* pages = findChild<QWidget*>(QStringLiteral("stackedWidget"))) {
        pages->setProperty(kMended, true);
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(pages);
            made && made->role() != QAccessible::Client)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
    // The name completion's list is announced as it appears, with how many
    // names it offers; Down moves into it, and its names are heard there.
    for (QCompleter* completer : findChildren<QCompleter*>()) {
        ShowNamesOnly(*completer);
        if (QAbstractItemView* list = completer->popup())
            list->installEventFilter(new CompletionTeller(*this, *list, findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))));
    }
    if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->installEventFilter(new NameBoxQuiet(name));
    auto* teller = new CurrentItemTeller(this);
    for (const char* name : {"listView", "treeView"}) {
        auto* view = findChild<QAbstractItemView*>(QLatin1String(name));
        if (!view) continue;
        view->installEventFilter(teller);
        view->setProperty(kMended, true);
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(view);
            made && qobject_cast<QListView*>(view) && !dynamic_cast<FileListAccessible*>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

// The listing of a large folder takes a hundred megabytes, freed as the
// dialog's members go after this: handed back once the dialog is wholly gone.
AllFilesDialog::~AllFilesDialog() { HandBackFreedMemoryLater(); }

void AllFilesDialog::MatchEveryName() {
    for (QFileSystemModel* model : findChildren<QFileSystemModel*>()) model->setNameFilters({QStringLiteral("*")});
}

// The name completion's list closes before the dialog does, as Esc would
// close it first. Closed after the dialog, its popup takes the activation
// with it: the screen reader is told the main window lost it and never that
// it got it back, and stays silent until the program is left and entered
// again.
void AllFilesDialog::done(int result) {
    for (QCompleter* completer : findChildren<QCompleter*>())
        if (QWidget* list = completer->popup(); list && list->isVisible()) list->hide();
    QFileDialog::done(result);
}

void AllFilesDialog::showEvent(QShowEvent* e) {
    QFileDialog::showEvent(e);
    MatchEveryName();
}

}  // namespace kx

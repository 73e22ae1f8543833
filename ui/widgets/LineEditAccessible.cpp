#include "ui/widgets/LineEditAccessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

namespace kx {

namespace {

// Where the items of `type` start in `text`, with 0 first and the text's
// length last. A word item runs to the start of the next word, the spaces
// after it included, as the accessibility bus counts words.
std::vector<int> ItemStarts(const QString& text, QAccessible::TextBoundaryType type) {
    std::vector<int> starts{0};
    const int length = static_cast<int>(text.size());
    QTextBoundaryFinder::BoundaryType finderType;
    switch (type) {
    case QAccessible::CharBoundary: finderType = QTextBoundaryFinder::Grapheme; break;
    case QAccessible::WordBoundary: finderType = QTextBoundaryFinder::Word; break;
    case QAccessible::SentenceBoundary: finderType = QTextBoundaryFinder::Sentence; break;
    default:  // one line, one paragraph: the whole text is one item
        if (length > 0) starts.push_back(length);
        return starts;
    }
    QTextBoundaryFinder finder(finderType, text);
    for (int at = finder.toNextBoundary(); at > 0 && at < length; at = finder.toNextBoundary()) {
        if (type != QAccessible::WordBoundary || finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem))
            starts.push_back(at);
    }
    if (length > 0) starts.push_back(length);
    return starts;
}

class LineEditAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Box()->text();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value)
            Box()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Box()->isReadOnly();
        state.editable = !state.readOnly;
        state.selectableText = true;
        return state;
    }

    // The text interface.
    QString text(int start, int end) const override {
        return start <= end ? Box()->text().mid(start, end - start) : QString();
    }
    int characterCount() const override { return static_cast<int>(Box()->text().size()); }
    int cursorPosition() const override { return Box()->cursorPosition(); }
    void setCursorPosition(int position) override { Box()->setCursorPosition(position); }
    int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !Box()->hasSelectedText()) return;
        *start = Box()->selectionStart();
        *end = Box()->selectionEnd();
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) Box()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) Box()->setSelection(start, end - start);
    }
    // No attributes, over the whole text: one run that covers every offset.
    QString attributes(int offset, int* start, int* end) const override {
        *start = 0;
        *end = std::max(characterCount(), offset + 1);
        return QString();
    }
    QRect characterRect(int offset) const override {
        const QString all = Box()->text();
        if (offset < 0 || offset >= all.size()) return QRect();
        // The caret's rectangle places the text as drawn now; the character
        // lies as far from the caret as the text between them is wide.
        const QRect caret = Box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QFontMetrics metrics = Box()->fontMetrics();
        const int x = caret.center().x() + metrics.horizontalAdvance(all.left(offset)) -
                      metrics.horizontalAdvance(all.left(Box()->cursorPosition()));
        const QRect local(x, caret.y(), metrics.horizontalAdvance(all.mid(offset, 1)), caret.height());
        return QRect(Box()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Box()->cursorPositionAt(Box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override {
        Box()->setCursorPosition(end);
        Box()->setCursorPosition(start);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return Item(offset, type, 0, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return Item(offset, type, -1, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return Item(offset, type, +1, start, end);
    }

    // The editable text interface, as the bus allows a screen reader to
    // edit: the box's text is set, as a program sets it.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        Box()->setText(Box()->text().replace(start, end - start, text));
    }

private:
    QLineEdit* Box() const { return static_cast<QLineEdit*>(widget()); }

    // The item at `offset`, or the one `step` items before or after it.
    // The caret's offset at the end of the text stands, for characters, just
    // past the last one, and for words, sentences and the line in the last.
    QString Item(int offset, QAccessible::TextBoundaryType type, int step, int* start, int* end) const {
        const QString all = Box()->text();
        const int length = static_cast<int>(all.size());
        if (offset == -2) offset = cursorPosition();  // the bus's name for the caret
        if (offset == -1) offset = length;
        *start = *end = -1;
        if (offset < 0 || offset > length) return QString();
        const std::vector<int> starts = ItemStarts(all, type);
        const int items = static_cast<int>(starts.size()) - 1;
        int index = static_cast<int>(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin()) - 1;
        if (offset == length && type != QAccessible::CharBoundary && items > 0) index = items - 1;
        index += step;
        if (index < 0 || index >= items) {
            *start = *end = index < 0 ? 0 : length;
            return QString();
        }
        *start = starts[index];
        *end = starts[index + 1];
        return all.mid(*start, *end - *start);
    }
};

QAccessibleInterface* LineEditFactory(const QString& key, QObject* object) {
    if (key != QLatin1String("QLineEdit")) return nullptr;
    auto* box = qobject_cast<QLineEdit*>(object);
    return box && box->echoMode() == QLineEdit::Normal ? new LineEditAccessible(box) : nullptr;
}

}  // namespace

namespace {

const QObject* quietBox = nullptr;
bool quietText = false;
QAccessible::UpdateHandler outerHandler = nullptr;

// Qt calls an installed handler instead of telling the platform: what it
// lets through is passed on as Qt would have, with the handler out of the
// way meanwhile.
void QuietHandler(QAccessibleEvent* event) {
    const QAccessible::Event type = event->type();
    if (event->object() == quietBox &&
        (type == QAccessible::TextSelectionChanged || type == QAccessible::TextCaretMoved ||
         (quietText && (type == QAccessible::TextInserted || type == QAccessible::TextRemoved ||
                        type == QAccessible::TextUpdated))))
        return;
    if (outerHandler) return outerHandler(event);
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(QuietHandler);
}

}  // namespace

QuietSelection::QuietSelection(const QLineEdit& box, bool text) {
    if (quietBox) return;  // one box at a time; an inner one changes nothing
    owns_ = true;
    quietBox = &box;
    quietText = text;
    outerHandler = QAccessible::installUpdateHandler(QuietHandler);
}

QuietSelection::~QuietSelection() {
    if (!owns_) return;
    QAccessible::installUpdateHandler(outerHandler);
    outerHandler = nullptr;
    quietBox = nullptr;
    quietText = false;
}

void UseLineEditAccessible() {
    // Factories installed later are asked first: this one before Qt's.
    static const bool installed = (QAccessible::installFactory(LineEditFactory), true);
    (void)installed;
}

}  // namespace kx

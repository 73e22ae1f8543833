#include "ui/app/TextRoom.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/app/WindowFrame.h"

namespace kx {

namespace {

// The controls whose places the window sets: its own, and those of frames
// and groups that place theirs by hand (not a list's viewport or scroll bars).
template <class F>
void EachPlaced(QWidget& parent, F&& f) {
    for (QObject* child : parent.children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow()) continue;
        f(*w);
        if (!w->layout() && !qobject_cast<QAbstractScrollArea*>(w)) EachPlaced(*w, f);
    }
}

bool Narrowed(const QLabel& label) {
    const int stretch = label.font().stretch();
    return stretch != QFont::AnyStretch && stretch < QFont::Unstretched;
}

// The label's width in its font at full width.
int NaturalWidth(const QLabel& label) {
    const QFontMetrics drawn = label.fontMetrics();
    QFont full = label.font();
    full.setStretch(QFont::AnyStretch);
    return label.sizeHint().width() - drawn.horizontalAdvance(label.text()) +
           QFontMetrics(full).horizontalAdvance(label.text());
}

double Ratio(int need, int have) { return have > 0 && need > have ? double(need) / have : 1.0; }

RoomScale NeededBy(const QWidget& w) {
    RoomScale s;
    const QFontMetrics fm = w.fontMetrics();
    if (!w.isVisibleTo(w.window())) return s;
    if (auto* label = qobject_cast<const QLabel*>(&w)) {
        if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText) return s;
        // A label sized to its text has the room up to its holder's edge; a
        // squeezed one has only its own.
        const int room = Narrowed(*label) ? w.width() : w.parentWidget()->contentsRect().right() + 1 - w.x();
        s.x = Ratio(NaturalWidth(*label), room);
    } else if (auto* button = qobject_cast<const QAbstractButton*>(&w)) {
        if (button->text().isEmpty()) return s;
        // A push button's hint holds the style's least width, not the text's.
        const int need = qobject_cast<const QPushButton*>(&w)
                             ? fm.horizontalAdvance(button->text()) + 2 * fm.averageCharWidth()
                             : button->sizeHint().width();
        s.x = Ratio(need, w.width());
        s.y = Ratio(fm.height(), w.height());
    } else if (auto* group = qobject_cast<const QGroupBox*>(&w)) {
        if (!group->title().isEmpty())
            s.x = Ratio(fm.horizontalAdvance(group->title()) + 2 * fm.averageCharWidth(), w.width());
    } else if (auto* list = qobject_cast<const QListWidget*>(&w)) {
        const int margin = 2 * (w.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &w) + 1);
        int need = 0;
        for (int i = 0; i < list->count(); ++i)
            need = std::max(need, fm.horizontalAdvance(list->item(i)->text()) + margin);
        // The list grows by what its viewport lacks; its frame and scroll bar
        // stay. (The viewport's own size is known only once the list is laid
        // out.)
        int viewport = list->maximumViewportSize().width();
        const int rows = list->count() * std::max(list->sizeHintForRow(0), 1);
        if (list->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && rows > list->maximumViewportSize().height())
            viewport -= w.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &w);
        const int lack = need - viewport;
        if (lack > 0 && w.width() > 0) s.x = 1.0 + double(lack) / w.width();
    }
    return s;
}

}  // namespace

RoomScale RoomNeeded(const QWidget& window) {
    RoomScale s;
    EachPlaced(const_cast<QWidget&>(window), [&s](QWidget& w) {
        const RoomScale n = NeededBy(w);
        s.x = std::max(s.x, n.x);
        s.y = std::max(s.y, n.y);
    });
    return s;
}

RoomScale GiveTextsRoom(QWidget& window) {
    RoomScale s = RoomNeeded(window);
    if (s == RoomScale{}) return s;
    // A pixel more than the least factor: rounding never leaves a text one
    // short.
    if (s.x > 1) s.x += 1.0 / std::max(window.width(), 1);
    if (s.y > 1) s.y += 1.0 / std::max(window.height(), 1);
    // The labels sized to their text, or squeezed into their room: sized to
    // their text again once the room is there.
    std::vector<QLabel*> fitted;
    EachPlaced(window, [&fitted](QWidget& w) {
        auto* label = qobject_cast<QLabel*>(&w);
        if (label && !label->text().isEmpty() && !label->wordWrap() &&
            (Narrowed(*label) || label->width() == label->sizeHint().width()))
            fitted.push_back(label);
    });
    // Edges scaled, so that what touched stays touching: the leading ones
    // rounded down, the trailing ones up, so that no control ends with less
    // than its share.
    auto lead = [](int at, double f) { return int(std::floor(at * f + 1e-9)); };
    auto trail = [](int at, double f) { return int(std::ceil(at * f - 1e-9)); };
    EachPlaced(window, [&](QWidget& w) {
        if (w.parentWidget() && w.parentWidget()->layout()) return;
        const QRect g = w.geometry();
        const int left = lead(g.left(), s.x), top = lead(g.top(), s.y);
        w.setGeometry(left, top, trail(g.left() + g.width(), s.x) - left, trail(g.top() + g.height(), s.y) - top);
    });
    SetClientSize(window, trail(window.width(), s.x), trail(window.height(), s.y));
    for (QLabel* label : fitted) {
        if (Narrowed(*label)) {
            QFont full = label->font();
            full.setStretch(QFont::AnyStretch);
            label->setFont(full);
        }
        label->adjustSize();
    }
    return s;
}

}  // namespace kx

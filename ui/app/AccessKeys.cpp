/*
 * Gives the visible entries of a menu distinct access keys by splitting each caption into plain
 * text and key position, choosing a key and rebuilding the caption. Submenus are walked
 * recursively, each starting with no keys taken.
 */
#include "ui/app/AccessKeys.h"

#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace kx {

MarkedCaption ReadCaption(const QString& caption) {
    MarkedCaption read;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A lone "&" at the very end stays as text. "A&&B &C" reads as "A&B C" with key 4.
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i;
            if (caption[i] != u'&' && read.key < 0) read.key = read.plain.size();
        }
        read.plain += caption[i];
    }
    return read;
}

namespace {

// Puts "&" before position `at` of plain text, escaping literal ampersands.
QString Mark(const QString& plain, qsizetype at) {
    QString out;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (i == at) out += u'&';
        out += plain[i];
        if (plain[i] == u'&') out += u'&';
    }
    return out;
}

// Earlier entries win: once "Open" has O, a later "&Options" gets P.
void AssignKeys(const QList<QAction*>& actions) {
    QSet<QChar> taken;
    for (QAction* a : actions) {
        if (!a->isVisible() || a->isSeparator() || a->text().isEmpty()) continue;
        const auto [plain, marked] = ReadCaption(a->text());
        qsizetype at = -1;
        if (marked >= 0 && !taken.contains(plain[marked].toUpper())) {
            at = marked;
        } else {
            for (qsizetype i = 0; i < plain.size(); ++i) {
                if (plain[i].isLetterOrNumber() && !taken.contains(plain[i].toUpper())) {
                    at = i;
                    break;
                }
            }
        }
        if (at >= 0) taken.insert(plain[at].toUpper());
        // When no character is free, -1 matches no position and the caption ends up unmarked.
        a->setText(Mark(plain, at));
    }
}

}  // namespace

void AssignAccessKeys(QMenuBar& bar) {
    AssignKeys(bar.actions());
    for (QAction* a : bar.actions())
        if (QMenu* m = a->menu()) AssignAccessKeys(*m);
}

void AssignAccessKeys(QMenu& menu) {
    AssignKeys(menu.actions());
    // Skipping the menu itself prevents endless recursion if it lists its own action.
    for (QAction* a : menu.actions())
        if (QMenu* m = a->menu(); m && m != &menu) AssignAccessKeys(*m);
}

}  // namespace kx

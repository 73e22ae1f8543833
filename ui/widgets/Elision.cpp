#include "ui/widgets/Elision.h"

#include <QRegularExpression>

namespace kx {

namespace {

const QChar kEllipsis(0x2026);

// The pieces of a text as elision sees them: what always shows first, what
// may be left out from its right end, and the exponent that always shows.
struct Pieces {
    QString kept, droppable, exponent;
};

Pieces Split(const QString& text) {
    static const QRegularExpression exponentAtEnd(QStringLiteral("[eE][+-]?[0-9]+$"));
    static const QRegularExpression leading(QStringLiteral("^[-+\u2212]?[0-9]*"));
    const QRegularExpressionMatch exponent = exponentAtEnd.match(text);
    const qsizetype headLength = exponent.hasMatch() ? exponent.capturedStart() : text.size();
    const QString head = text.left(headLength);
    qsizetype kept = leading.match(head).capturedLength();
    if (kept == 0 || (kept == 1 && !head[0].isDigit())) kept = std::min<qsizetype>(head.size(), kept + 1);
    return {head.left(kept), head.mid(kept), text.mid(headLength)};
}

}  // namespace

QString ElideNumber(const QString& text, int room, const TextWidth& width) {
    if (width(text) <= room) return text;
    const Pieces pieces = Split(text);
    auto form = [&](qsizetype dropped) {
        return pieces.kept + pieces.droppable.left(pieces.droppable.size() - dropped) + kEllipsis + pieces.exponent;
    };
    // The fewest characters left out for the form to fit: at least one.
    qsizetype low = 1, high = pieces.droppable.size();
    if (high < 1 || width(form(high)) > room) return QString();
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        if (width(form(middle)) <= room)
            high = middle;
        else
            low = middle + 1;
    }
    return form(low);
}

QString ShortestElision(const QString& text) {
    const Pieces pieces = Split(text);
    return pieces.droppable.isEmpty() ? text : pieces.kept + kEllipsis + pieces.exponent;
}

}  // namespace kx

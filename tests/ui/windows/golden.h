#pragma once
// The windows' golden data (tests/data/windows.txt, and the captions of the
// core's golden files) as tests/support/golden.h reads it, its cells as Qt
// texts for the window tests, and what a row of it says about a live widget:
// its font, the window it belongs to.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/golden.h"

namespace golden {

// A row with its cells as the texts they stand for.
struct QtRow {
    QStringList cells;
    const Row* read;  // the row as read, for its place and numbers
    const QString& operator[](qsizetype i) const {
        if (i >= cells.size()) throw std::runtime_error(read->Where() + ": no cell " + std::to_string(i));
        return cells[i];
    }
    int Int(qsizetype i) const { return read->Int(std::size_t(i)); }
    std::string Where() const { return read->Where(); }
};
using QtTable = std::vector<QtRow>;

inline const QtTable& QtRows(std::string_view file, std::string_view name) {
    static std::map<std::pair<std::string, std::string>, QtTable> made;
    const auto key = std::pair{std::string(file), std::string(name)};
    if (auto it = made.find(key); it != made.end()) return it->second;
    QtTable table;
    for (const Row& row : Load(file, name)) {
        QtRow texts{{}, &row};
        for (const std::string& cell : row.cells) texts.cells << QString::fromStdString(Decoded(cell));
        table.push_back(std::move(texts));
    }
    return made.emplace(key, std::move(table)).first->second;
}

inline const QtTable& Windows() { return QtRows("windows.txt", "Windows"); }

inline const QtRow& WindowRow(const QString& window) {
    for (const QtRow& row : Windows())
        if (row[0] == window) return row;
    throw std::runtime_error("windows.txt: no window " + window.toStdString());
}

// The rows of a table whose first cell is `first`.
inline std::vector<const QtRow*> RowsOf(const QtTable& table, const QString& first) {
    std::vector<const QtRow*> rows;
    for (const QtRow& row : table)
        if (row[0] == first) rows.push_back(&row);
    return rows;
}

// The captions of a list: the second cell of each row of a table.
inline QStringList Captions(std::string_view file, std::string_view table, qsizetype column = 1) {
    QStringList captions;
    for (const QtRow& row : QtRows(file, table)) captions << row[column];
    return captions;
}

// A font as the layouts give it: family, pixel height and weight.
struct Font {
    QString family;
    int pixels;
    bool bold;
};

// The font of the window (row of [Windows]: cells 7 to 9) or of a component
// (row of [Components]: cells 10 to 12, "window" for the window's own).
inline Font WindowFont(const QtRow& window) { return {window[7], window.Int(8), window[9] == "bold"}; }
inline Font ComponentFont(const QtRow& component, const QtRow& window) {
    if (component[10] == "window") return WindowFont(window);
    return {component[10], component.Int(11), component[12] == "bold"};
}

// The family a font asks for first is the one given, where that family is
// installed; elsewhere a sans serif stands in, at the same height and weight.
inline void ExpectFont(const QFont& font, const Font& expected, const std::string& what) {
    if (QFontDatabase::hasFamily(expected.family)) {
        EXPECT_EQ(font.families().value(0, font.family()), expected.family) << what;
    } else {
        EXPECT_EQ(font.styleHint(), QFont::SansSerif) << what << ": " << expected.family.toStdString()
                                                      << " is not installed, a sans serif stands in";
    }
    EXPECT_EQ(font.pixelSize(), expected.pixels) << what;
    EXPECT_EQ(font.bold(), expected.bold) << what;
}

}  // namespace golden

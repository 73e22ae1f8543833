#pragma once
// The windows' golden data (tests/data/windows.txt, and the captions of the
// core's golden files), read for the window tests, and what a row of it
// says about a live widget: its font, the window it belongs to.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/test_data.h"

namespace golden {

// One row: its cells as texts ("-" read as the empty text, a cell in double
// quotes as the text between them) and its line, for failure messages.
struct Row {
    QStringList cells;
    int line = 0;
    std::string file;
    const QString& operator[](qsizetype i) const {
        if (i >= cells.size())
            throw std::runtime_error(file + ":" + std::to_string(line) + ": no cell " + std::to_string(i));
        return cells[i];
    }
    int Int(qsizetype i) const {
        bool ok = false;
        const int value = (*this)[i].toInt(&ok);
        if (!ok) throw std::runtime_error(file + ":" + std::to_string(line) + ": cell " + std::to_string(i) +
                                          " is no number: " + (*this)[i].toStdString());
        return value;
    }
    // Where a failure about this row points the reader.
    std::string Where() const { return file + ":" + std::to_string(line) + " (" + cells.join(" | ").toStdString() + ")"; }
};
using Table = std::vector<Row>;

// The golden format of tests/data: "[Name]" opens a table, each further line
// is a row with cells separated by " | "; blank lines and lines starting with
// '#' are comments.
inline const Table& Load(std::string_view file, std::string_view name) {
    static std::map<std::pair<std::string, std::string>, Table> cache;
    const auto key = std::pair{std::string(file), std::string(name)};
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const std::string_view data = TestData(file);
    if (data.empty()) throw std::runtime_error(std::string(file) + " is not among the compiled-in test data");
    Table table;
    bool inside = false, found = false;
    int number = 0;
    for (std::size_t at = 0; at < data.size();) {
        std::size_t end = data.find('\n', at);
        if (end == std::string_view::npos) end = data.size();
        std::string_view line = data.substr(at, end - at);
        at = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            inside = line.size() == name.size() + 2 && line.back() == ']' && line.substr(1, name.size()) == name;
            found = found || inside;
            continue;
        }
        if (!inside) continue;
        Row row{{}, number, std::string(file)};
        for (std::size_t from = 0;;) {
            const std::size_t bar = line.find(" | ", from);
            QString cell = QString::fromUtf8(line.substr(from, bar == std::string_view::npos ? bar : bar - from));
            if (cell == QLatin1String("-"))
                cell.clear();
            else if (cell.size() >= 2 && cell.front() == u'"' && cell.back() == u'"')
                cell = cell.mid(1, cell.size() - 2);
            row.cells << cell;
            if (bar == std::string_view::npos) break;
            from = bar + 3;
        }
        table.push_back(std::move(row));
    }
    if (!found || table.empty())
        throw std::runtime_error(std::string(file) + " has no table [" + std::string(name) + "] with rows");
    return cache.emplace(key, std::move(table)).first->second;
}

inline const Table& Windows() { return Load("windows.txt", "Windows"); }

inline const Row& WindowRow(const QString& window) {
    for (const Row& row : Windows())
        if (row[0] == window) return row;
    throw std::runtime_error("windows.txt: no window " + window.toStdString());
}

// The rows of a table whose first cell is `first`.
inline std::vector<const Row*> RowsOf(const Table& table, const QString& first) {
    std::vector<const Row*> rows;
    for (const Row& row : table)
        if (row[0] == first) rows.push_back(&row);
    return rows;
}

// The captions of a list: the second cell of each row of a table.
inline QStringList Captions(std::string_view file, std::string_view table, qsizetype column = 1) {
    QStringList captions;
    for (const Row& row : Load(file, table)) captions << row[column];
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
inline Font WindowFont(const Row& window) { return {window[7], window.Int(8), window[9] == "bold"}; }
inline Font ComponentFont(const Row& component, const Row& window) {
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

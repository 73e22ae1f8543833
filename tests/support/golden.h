#pragma once
// The golden data of tests/data read as tables, for the tests that compare
// the core's tables and texts, and the windows' layouts, with it.
#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "tests/support/test_data.h"
#include "tests/support/text.h"

namespace golden {

// The golden format: "[Name]" opens a table; each further line is one row,
// cells separated by " | ", the first cell the row's key (its index, or a
// name); "-" is the empty text, and a cell in double quotes the text between
// them (blanks at its ends included); blank lines and lines starting with
// '#' are comments. Texts are ASCII; a "|" within a cell has no blank beside it.
struct Row {
    std::vector<std::string> cells;  // as written
    std::string file;
    int line = 0;

    std::size_t size() const { return cells.size(); }
    const std::string& operator[](std::size_t i) const {
        if (i >= cells.size()) throw std::runtime_error(Where() + ": no cell " + std::to_string(i));
        return cells[i];
    }
    int Int(std::size_t i) const;
    // Where a failure about this row points the reader.
    std::string Where() const {
        std::string joined;
        for (const std::string& cell : cells) joined += (joined.empty() ? "" : " | ") + cell;
        return file + ":" + std::to_string(line) + " (" + joined + ")";
    }
};
using Table = std::vector<Row>;
using GoldenFile = std::map<std::string, Table, std::less<>>;

[[noreturn]] inline void Malformed(std::string_view file, int line, std::string_view text, std::string_view why) {
    throw std::runtime_error(std::string(file) + ":" + std::to_string(line) + ": " + std::string(why) + ": \"" +
                             std::string(text) + "\"");
}

inline GoldenFile Read(std::string_view file) {
    const std::string_view data = TestData(file);
    if (data.empty()) throw std::runtime_error(std::string(file) + " is not among the compiled-in test data");
    GoldenFile tables;
    Table* table = nullptr;
    int number = 0;
    for (std::size_t at = 0; at < data.size();) {
        std::size_t end = data.find('\n', at);
        if (end == std::string_view::npos) end = data.size();
        std::string_view line = data.substr(at, end - at);
        at = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // a checkout with CRLF endings
        if (line.empty() || line.front() == '#') continue;
        for (char c : line) {
            if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E)
                Malformed(file, number, line, "a character outside printable ASCII");
        }
        if (line.front() == '[') {
            if (line.size() < 3 || line.back() != ']') Malformed(file, number, line, "a table name is [Name]");
            const auto [it, added] = tables.try_emplace(std::string(line.substr(1, line.size() - 2)));
            if (!added) Malformed(file, number, line, "a second table of that name");
            table = &it->second;
            continue;
        }
        if (table == nullptr) Malformed(file, number, line, "a row before any [Name]");
        Row row{{}, std::string(file), number};
        for (std::size_t from = 0;;) {
            const std::size_t bar = line.find(" | ", from);
            row.cells.emplace_back(line.substr(from, bar == std::string_view::npos ? bar : bar - from));
            if (bar == std::string_view::npos) break;
            from = bar + 3;
        }
        for (const std::string& cell : row.cells) {
            // A "|" beside a blank is a separator mistyped ("New|Create" is a
            // hint's two parts).
            if (cell.empty() || cell.front() == ' ' || cell.back() == ' ' || cell.find(" |") != std::string::npos ||
                cell.find("| ") != std::string::npos)
                Malformed(file, number, line, "cells are separated by \" | \" and none is blank");
        }
        table->push_back(std::move(row));
    }
    return tables;
}

// A file's tables, read once.
inline const GoldenFile& Load(std::string_view file) {
    static std::map<std::string, GoldenFile, std::less<>> read;
    if (const auto it = read.find(file); it != read.end()) return it->second;
    return read.emplace(std::string(file), Read(file)).first->second;
}

// One table of a file, with at least one row.
inline const Table& Load(std::string_view file, std::string_view name) {
    const GoldenFile& tables = Load(file);
    const auto it = tables.find(name);
    if (it == tables.end() || it->second.empty())
        throw std::runtime_error(std::string(file) + " has no table [" + std::string(name) + "] with rows");
    return it->second;
}

// The rows of one table, each with `cells` cells, the first being the row's
// index 0, 1, 2... in order.
inline const Table& Rows(const GoldenFile& file, std::string_view name, std::size_t cells) {
    const auto it = file.find(name);
    if (it == file.end()) throw std::runtime_error("no table [" + std::string(name) + "] in the golden data");
    for (std::size_t r = 0; r < it->second.size(); ++r) {
        const Row& row = it->second[r];
        if (row.size() != cells)
            throw std::runtime_error(std::string(name) + " row " + row[0] + ": " + std::to_string(row.size()) +
                                     " cells where " + std::to_string(cells) + " belong");
        if (row[0] != std::to_string(r))
            throw std::runtime_error(std::string(name) + ": row " + row[0] + " stands where row " +
                                     std::to_string(r) + " belongs");
    }
    return it->second;
}

// The text a cell stands for.
inline std::string Decoded(const std::string& cell) {
    if (cell == "-") return {};
    if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') return cell.substr(1, cell.size() - 2);
    return cell;
}

inline std::u16string Text(const std::string& cell) {
    const std::string text = Decoded(cell);
    return {text.begin(), text.end()};
}

inline int Integer(const std::string& cell) {
    int value = 0;
    const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (ec != std::errc{} || end != cell.data() + cell.size())
        throw std::runtime_error("\"" + cell + "\" is not an integer");
    return value;
}

inline int Row::Int(std::size_t i) const {
    try {
        return Integer((*this)[i]);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(Where() + ": cell " + std::to_string(i) + ": " + e.what());
    }
}

// Same code units as the golden cell; the failure names the cell.
inline testing::AssertionResult Holds(std::u16string_view got, const std::string& want, const std::string& where) {
    if (got == Text(want)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << where << " holds \"" << Narrow(got) << "\", the golden data \""
                                       << Decoded(want) << "\"";
}

inline std::string Cell(std::string_view table, std::size_t row, std::string_view column) {
    return std::string(table) + " row " + std::to_string(row) + " " + std::string(column);
}

}  // namespace golden

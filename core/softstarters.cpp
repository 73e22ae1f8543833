#include "core/softstarters.h"

#include <span>
#include <string>

namespace kx {

// In the order of the application list.
constexpr std::array<ApplicationRecord, ApplicationCount> ApplicationDuty = {{
    {2, 3, 0},  // "Agitator"
    {3, 4, 0},  // "Ball Mill"
    {3, 4, 0},  // "Band Saw"
    {3, 4, 0},  // "Centrifuge"
    {3, 4, 0},  // "Chipper Head"
    {3, 4, 0},  // "Circular Saw"
    {2, 4, 0},  // "Compressor - Reciprocating"
    {1, 4, 0},  // "Compressor - Screw"
    {1, 4, 0},  // "Cone Crusher"
    {3, 4, 0},  // "Conveyor - Belt"
    {1, 4, 0},  // "Conveyor - Roller"
    {1, 4, 0},  // "Conveyor - Screw"
    {1, 4, 0},  // "Crusher - Impact"
    {1, 4, 0},  // "De-barker"
    {1, 4, 0},  // "Edger"
    {1, 4, 0},  // "Fan - Axial"
    {1, 4, 0},  // "Fan - Centrifugal"
    {1, 4, 0},  // "Fan - Dust Extraction"
    {3, 4, 0},  // "Fan - High Pressure"
    {1, 4, 0},  // "Grinder"
    {3, 4, 0},  // "Hammer Mill"
    {1, 4, 0},  // "Hydraulic Power Pack"
    {3, 4, 0},  // "Jaw Crusher"
    {3, 4, 0},  // "Mixer"
    {3, 4, 0},  // "Palletiser"
    {2, 4, 0},  // "Planner"
    {1, 4, 0},  // "Press"
    {3, 4, 0},  // "Pump - Mono"
    {0, 4, 0},  // "Pump - Submersible"
    {1, 4, 0},  // "Pump - Centrifugal"
    {2, 4, 0},  // "Pump - Positive Displacement"
    {3, 4, 0},  // "Pump - Slurry"
    {3, 4, 0},  // "Roller Mill"
    {1, 4, 0},  // "Rotary Crusher"
    {2, 4, 0},  // "Sander"
    {3, 4, 0},  // "Separator"
    {3, 4, 0},  // "Shredder"
    {2, 4, 0},  // "Tumbler"
    {2, 4, 0},  // "Turntable"
}};

// One line per rating row, duty columns 0 to 3.
constexpr StarterModelTable RDV7Models = {
    u"RDV70018", u"RDV70018", u"RDV70018", u"RDV70018",  // "1.1KW"
    u"RDV70018", u"RDV70018", u"RDV70018", u"RDV70018",  // "1.5KW"
    u"RDV70018", u"RDV70018", u"RDV70018", u"RDV70018",  // "2.2KW"
    u"RDV70018", u"RDV70018", u"RDV70018", u"RDV70018",  // "3KW"
    u"RDV70018", u"RDV70018", u"RDV70018", u"RDV70018",  // "4KW"
    u"RDV70018", u"RDV70018", u"RDV70018", u"RDV70018",  // "5.5KW"
    u"RDV70018", u"RDV70018", u"RDV70034", u"RDV70034",  // "7.5KW"
    u"RDV70034", u"RDV70034", u"RDV70034", u"RDV70034",  // "11KW"
    u"RDV70034", u"RDV70034", u"RDV70041", u"RDV70047",  // "15KW"
    u"RDV70041", u"RDV70041", u"RDV70047", u"RDV70067",  // "18.5KW"
    u"RDV70047", u"RDV70047", u"RDV70067", u"RDV70067",  // "22KW"
    u"RDV70067", u"RDV70067", u"RDV70088", u"RDV70096",  // "30KW"
    u"RDV70088", u"RDV70088", u"RDV70096", u"RDV70125",  // "37KW"
    u"RDV70088", u"RDV70096", u"RDV70125", u"RDV70141",  // "45KW"
    u"RDV70125", u"RDV70125", u"RDV70141", u"RDV70202",  // "55KW"
    u"RDV70141", u"RDV70202", u"RDV70202", u"RDV70238",  // "75KW"
    u"RDV70202", u"RDV70202", u"RDV70238", u"",  // "90KW"
    u"RDV70238", u"RDV70238", u"", u"",  // "110KW"
    u"RDV70253", u"", u"", u"",  // "150KW"
    u"", u"", u"", u"",  // no list item
};

constexpr StarterModelTable QTReModels = {
    u"QTRe007", u"QTRe007", u"", u"",  // "1.1KW"
    u"QTRe007", u"QTRe007", u"", u"",  // "1.5KW"
    u"QTRe007", u"QTRe007", u"", u"",  // "2.2KW"
    u"QTRe007", u"QTRe007", u"", u"",  // "3KW"
    u"QTRe007", u"QTRe007", u"", u"",  // "4KW"
    u"QTRe007", u"QTRe007", u"", u"",  // "5.5KW"
    u"QTRe007", u"QTRe007", u"", u"",  // "7.5KW"
    u"QTRe011", u"QTRe015", u"", u"",  // "11KW"
    u"QTRe015", u"QTRe018", u"", u"",  // "15KW"
    u"QTRe018", u"QTRe022", u"", u"",  // "18.5KW"
    u"QTRe022", u"QTRe030", u"", u"",  // "22KW"
    u"QTRe030", u"QTRe037", u"", u"",  // "30KW"
    u"QTRe037", u"QTRe045", u"", u"",  // "37KW"
    u"QTRe045", u"QTRe055", u"", u"",  // "45KW"
    u"QTRe055", u"QTRe075", u"", u"",  // "55KW"
    u"QTRe075", u"QTRe090", u"", u"",  // "75KW"
    u"QTRe090", u"QTRe110", u"", u"",  // "90KW"
    u"QTRe110", u"", u"", u"",  // "110KW"
    u"", u"", u"", u"",  // "150KW"
    u"", u"", u"", u"",  // no list item
};

constexpr StarterModelTable HPK5Models = {
    u"HPK5-0023B", u"HPK5-0023B", u"HPK5-0023B", u"HPK5-0023B",  // "1.1KW"
    u"HPK5-0023B", u"HPK5-0023B", u"HPK5-0023B", u"HPK5-0023B",  // "1.5KW"
    u"HPK5-0023B", u"HPK5-0023B", u"HPK5-0023B", u"HPK5-0023B",  // "2.2KW"
    u"HPK5-0023B", u"HPK5-0023B", u"HPK5-0023B", u"HPK5-0023B",  // "3KW"
    u"HPK5-0023B", u"HPK5-0023B", u"HPK5-0023B", u"HPK5-0023B",  // "4KW"
    u"HPK5-0023B", u"HPK5-0023B", u"HPK5-0023B", u"HPK5-0023B",  // "5.5KW"
    u"HPK5-0023B", u"HPK5-0023B", u"HPK5-0023B", u"HPK5-0043B",  // "7.5KW"
    u"HPK5-0023B", u"HPK5-0043B", u"HPK5-0043B", u"HPK5-0043B",  // "11KW"
    u"HPK5-0043B", u"HPK5-0043B", u"HPK5-0043B", u"HPK5-0050B",  // "15KW"
    u"HPK5-0043B", u"HPK5-0043B", u"HPK5-0050B", u"HPK5-0053B",  // "18.5KW"
    u"HPK5-0043B", u"HPK5-0050B", u"HPK5-0053B", u"HPK5-0076B",  // "22KW"
    u"HPK5-0076B", u"HPK5-0076B", u"HPK5-0096B", u"HPK5-0100B",  // "30KW"
    u"HPK5-0076B", u"HPK5-0097B", u"HPK5-0100B", u"HPK5-0105B",  // "37KW"
    u"HPK5-0097B", u"HPK5-0100B", u"HPK5-0105B", u"HPK5-0145B",  // "45KW"
    u"HPK5-0105B", u"HPK5-0105B", u"HPK5-0145B", u"HPK5-0200B",  // "55KW"
    u"HPK5-0145B", u"HPK5-0170B", u"HPK5-0200B", u"HPK5-0220B",  // "75KW"
    u"HPK5-0170B", u"HPK5-0200B", u"HPK5-0220B", u"HPK5-0255B",  // "90KW"
    u"HPK5-0220B", u"HPK5-0220B", u"HPK5-0350B", u"HPK5-0350B",  // "110KW"
    u"HPK5-0255B", u"HPK5-0350B", u"HPK5-0350B", u"HPK5-0425B",  // "150KW"
    u"HPK5-0350B", u"HPK5-0350B", u"HPK5-0425B", u"HPK5-0500B",  // no list item
};

constexpr std::array<StarterSize, 12> RDV7Sizes = {{
    {u"RDV70018", u"IP42", u"380mm", u"185mm", u"180mm"},
    {u"RDV70034", u"IP42", u"380mm", u"185mm", u"180mm"},
    {u"RDV70041", u"IP42", u"380mm", u"185mm", u"180mm"},
    {u"RDV70047", u"IP42", u"380mm", u"185mm", u"180mm"},
    {u"RDV70067", u"IP42", u"380mm", u"185mm", u"250mm"},
    {u"RDV70088", u"IP42", u"380mm", u"185mm", u"250mm"},
    {u"RDV70096", u"IP42", u"380mm", u"185mm", u"250mm"},
    {u"RDV70125", u"IP42", u"380mm", u"185mm", u"250mm"},
    {u"RDV70141", u"IP42", u"425mm", u"270mm", u"275mm"},
    {u"RDV70202", u"IP42", u"425mm", u"270mm", u"275mm"},
    {u"RDV70238", u"IP42", u"425mm", u"270mm", u"275mm"},
    {u"RDV70253", u"IP42", u"425mm", u"390mm", u"275mm"},
}};

constexpr std::array<StarterSize, 11> QTReSizes = {{
    {u"QTRe007", u"IP20", u"203mm", u"98mm", u"165mm"},
    {u"QTRe015", u"IP20", u"203mm", u"98mm", u"165mm"},
    {u"QTRe018", u"IP20", u"203mm", u"98mm", u"165mm"},
    {u"QTRe022", u"IP20", u"203mm", u"98mm", u"165mm"},
    {u"QTRe030", u"IP20", u"203mm", u"98mm", u"165mm"},
    {u"QTRe037", u"IP20", u"215mm", u"145mm", u"193mm"},
    {u"QTRe045", u"IP20", u"215mm", u"145mm", u"193mm"},
    {u"QTRe055", u"IP20", u"215mm", u"145mm", u"193mm"},
    {u"QTRe075", u"IP20", u"240mm", u"202mm", u"214mm"},
    {u"QTRe090", u"IP20", u"240mm", u"202mm", u"214mm"},
    {u"QTRe110", u"IP20", u"240mm", u"202mm", u"214mm"},
}};

constexpr std::array<StarterSize, 16> HPK5Sizes = {{
    {u"HPK5-0023B", u"IP20", u"295mm", u"156mm", u"192mm"},
    {u"HPK5-0043B", u"IP20", u"295mm", u"156mm", u"192mm"},
    {u"HPK5-0050B", u"IP20", u"295mm", u"156mm", u"192mm"},
    {u"HPK5-0053B", u"IP20", u"295mm", u"156mm", u"192mm"},
    {u"HPK5-0076B", u"IP20", u"295mm", u"156mm", u"223mm"},
    {u"HPK5-0097B", u"IP20", u"295mm", u"156mm", u"223mm"},
    {u"HPK5-0100B", u"IP20", u"295mm", u"156mm", u"223mm"},
    {u"HPK5-0105B", u"IP20", u"295mm", u"156mm", u"223mm"},
    {u"HPK5-0145B", u"IP20", u"438mm", u"282mm", u"250mm"},
    {u"HPK5-0170B", u"IP20", u"438mm", u"282mm", u"250mm"},
    {u"HPK5-0200B", u"IP20", u"438mm", u"282mm", u"250mm"},
    {u"HPK5-0220B", u"IP20", u"438mm", u"282mm", u"250mm"},
    {u"HPK5-0255B", u"IP00", u"620mm", u"430mm", u"296mm"},
    {u"HPK5-0350B", u"IP00", u"620mm", u"430mm", u"296mm"},
    {u"HPK5-0425B", u"IP00", u"620mm", u"430mm", u"296mm"},
    {u"HPK5-0500B", u"IP00", u"620mm", u"430mm", u"296mm"},
}};

namespace {

std::span<const StarterSize> SizesOf(StarterFamily family) {
    switch (family) {
        case StarterFamily::RDV7: return RDV7Sizes;
        case StarterFamily::QTRe: return QTReSizes;
        case StarterFamily::HPK5: return HPK5Sizes;
    }
    CheckIndex(u"Soft starter selection: family index", static_cast<int>(family), 3);
    return {};
}

constexpr std::array<StarterFamily, 3> Families = {StarterFamily::RDV7, StarterFamily::QTRe, StarterFamily::HPK5};
constexpr std::array<const StarterModelTable*, 3> ModelTables = {&RDV7Models, &QTReModels, &HPK5Models};

}  // namespace

std::optional<StarterSize> FindStarterSize(StarterFamily family, std::u16string_view model) {
    for (const StarterSize& row : SizesOf(family))
        if (row.Model == model) return row;  // rows are never empty, so "" matches nothing
    return std::nullopt;
}

StarterSelection SelectStarters(int application, int rating) {
    CheckIndex(u"Soft starter selection: application index", application, ApplicationCount);
    CheckIndex(u"Soft starter selection: rating index", rating, StarterRatingRows);
    const int duty = ApplicationDuty[application].DutyColumn;
    StarterSelection result{};
    for (std::size_t f = 0; f < Families.size(); ++f) {
        const std::u16string_view model = (*ModelTables[f])[rating * DutyColumnCount + duty];
        result[f] = FindStarterSize(Families[f], model).value_or(StarterSize{model, {}, {}, {}, {}});
    }
    return result;
}

}  // namespace kx

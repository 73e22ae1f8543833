#pragma once
// The window type shared by the six unit conversion windows. Each window is
// this type driven by a TUnitConvertLayout: what differs between them (table,
// title, frame, places, first texts and selections, which events recalculate).
#include <QString>
#include <array>
#include <cstddef>
#include <string_view>

#include "core/conversions.h"
#include "ui/widgets/EditBox.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/ShownValue.h"
#include "ui/app/Form.h"

namespace kx {

struct TUnitConvertLayout;

// The conversions' help topic: every radio group of the six windows carries
// it, and so do the linear, area, volume and mass windows themselves. F1 on
// a unit asks for it, and so does F1 anywhere in those four windows; with no
// help installed, the request is reported.
inline constexpr int kConversionHelpContext = 1008;

class TUnitConvert : public Form {
public:

    // The constructor binds the layout's handler to every event that
    // recalculates.
    explicit TUnitConvert(const TUnitConvertLayout& layout);
    ~TUnitConvert() override;

    // The event handlers, one per window by the layout's choice; each takes
    // the sending component and only converts.
    void InputGroupClick(QObject* Sender);
    void VolumeOutputClick(QObject* Sender);
    using Handler = void (TUnitConvert::*)(QObject* Sender);

    // Reads the input text and both selections, converts, and only when that
    // succeeds writes FromUnit, the output box and ToUnit, in that order. A
    // failure propagates to the dispatch point with every text left as it was.
    void convert();

    const TUnitConvertLayout& Layout() const { return layout_; }

    // Owned by the window, created in the layout's declaration order.
    RadioGroup* InputGroup = nullptr;
    RadioGroup* OutputGroup = nullptr;
    ShownValue* FromUnit = nullptr;
    ShownValue* ToUnit = nullptr;
    EditBox* InputBox = nullptr;   // named by the layout: LinInput, AreaInput, ...
    EditBox* OutputBox = nullptr;  // LinOutput, AreaOutput, ...

private:
    void SetUpFrame();
    void CreateControl(std::size_t place);  // of the layout's places
    void ShowFirstValues();
    void SetTabOrder();
    void Bind();
    void Handle(QObject* sender) { (this->*handler_)(sender); }
    void NameBoxes();  // the input and output boxes' accessible names
    void OnFocusChanged(QWidget* old, QWidget* now);

    const TUnitConvertLayout& layout_;
    const Handler handler_;
    QMetaObject::Connection focusWatch_;  // to the application's focusChanged
};

struct TUnitConvertLayout {
    // The six components by role; the layout lists them in declaration order.
    enum Role { InputGroup, OutputGroup, FromUnit, ToUnit, Input, Output };

    struct Place {
        Role role;
        int left, top, width, height;
        int tabOrder;  // -1: not in the tab order
    };

    enum class LabelKind { Plain, Static };
    // The linear window recalculates once at creation and whenever the focus
    // enters InputGroup or its input box; the others at each showing.
    enum class Recalculates { AtCreationAndFocus, AtShowing };

    const char* windowName;
    UnitTable table;
    std::u16string_view title;
    int clientWidth, clientHeight;
    bool resizable;  // resizable frame with a maximize button, else fixed
    int helpContext;  // of the window itself; 0 for none
    const char* inputName;
    const char* outputName;
    std::u16string_view firstInput, firstOutput, firstFromUnit, firstToUnit;
    int firstFrom, firstTo;
    LabelKind labels;
    bool boldFromUnit;
    Recalculates recalculates;
    TUnitConvert::Handler handler;  // the window's one event handler
    std::array<Place, 6> places;  // in declaration order
};

}  // namespace kx

#include "flow/ChapterTwoEscape.h"
#include "platform/core/ComponentRegistry.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"
#include "world/ToolTap.h"

/// The boat at the river: with the paddle in the hand a tap sails away (the boat's escape);
/// without it the press says that a paddle is needed.
class canoe : public ToolTap {
public:
    void TakeObject() override { EscapeChapterTwo(engine(), VariblesGlobal::Achievement3, 0); }

protected:
    float Radius() const override { return 4.0f; }
    bool Accepts() const override { return VariblesGlobal::SelectObject == "canoePaddle"; }
    const std::string* Refusal() const override { return &VariblesGlobalText::Text46; }
};

ENG_REGISTER_COMPONENT(canoe)

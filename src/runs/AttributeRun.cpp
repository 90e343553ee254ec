#include "runs/RunSteps.h"
#include "runs/RunTexts.h"
#include "runs/Runs.h"

namespace tv {

namespace {

// The four bits the page sets, with whether its box is checked, in the order
// the run applies them.
struct AttributeBox {
    std::uint32_t bit;
    bool checked;
};

std::uint32_t newAttributes(std::uint32_t bits, const CommandSet& c) {
    const AttributeBox boxes[] = {
        {AttrReadOnly, c.setReadOnly}, {AttrHidden, c.setHidden}, {AttrArchive, c.setArchive}, {AttrSystem, c.setSystem}};
    for (const AttributeBox& box : boxes) {
        if (box.checked)
            bits |= box.bit;
        else if (!c.addToAttrib)
            bits &= ~box.bit;   // without "add", the four bits end up exactly as the boxes say
    }
    return bits;
}

// The attribute run's progress: unlike the rename passes, the bar shows and
// takes its value (0) from the first entry on.
void attributeProgress(StatusReporter& status, std::size_t i, std::size_t n) {
    status.setProgressVisible(true);
    if (n > 1 && i < n - 1) status.setProgressValue(roundHalfEven(100.0 * double(i) / double(n - 1)));
}

}  // namespace

void AttributeRun(AppState& state) {
    if (state.simulationMode) {
        state.prompt.ask(texts::kNoAttributeSimulation, QString(), PromptButtons::Ok);
        fileRunEndSteps(state, std::nullopt);
        return;
    }
    state.status.setStatusText(QStringLiteral("Setting Attributes, Please Wait!!"));
    qint64 count = 0;
    if (!passConfirmed(state, QStringLiteral("Are You sure You Want To Change File Attributes As Selected.. ??"),
                       texts::kQuestionTitle)) {
        fileRunEndSteps(state, count);
        return;
    }
    const auto& files = state.selection.renameList.files();
    const std::size_t n = files.size();
    for (std::size_t i = 0; i < n; ++i) {
        attributeProgress(state.status, i, n);
        const QString path = files.fullPath(i);
        std::uint32_t bits = 0;
        if (state.fs.GetAttributes(path, bits) || state.fs.SetAttributes(path, newAttributes(bits, state.commands))) {
            // Same message form as a failed rename; the file keeps its name.
            showFailure(state, QStringLiteral("Error Renaming"), {path, path}, texts::kRenameErrorTitle);
            break;
        }
        ++count;
    }
    fileRunEndSteps(state, count);
}

}  // namespace tv

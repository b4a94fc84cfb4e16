#include "CutsceneFixture.h"

#include "game/ui/FadeControl.h"

namespace {

class ShippedCutscenes : public CutsceneFixture {
protected:
    // What the viewer passes to its introduction and to the endings, in test mode.
    static dyn::Value variables(const std::string& name) {
        dyn::Value line = record(), lines = dyn::Value::array(), vars = record();
        line.asDict().set("text", dyn::Value("Hello there"));
        line.asDict().set("state", dyn::Value("normal"));
        lines.asArray().push_back(line);
        vars.asDict().set("test", dyn::Value(true));
        if (name == "basicintro") {
            vars.asDict().set("background", dyn::Value("equipment_gameshow"));
            vars.asDict().set("messages", lines);
        } else if (name.starts_with("episodecomplete_")) {
            vars.asDict().set("messages_beforespin", lines);
            vars.asDict().set("messages_afterspin", lines);
        }
        return vars;
    }
};

// Every cutscene of the game plays to its way out without a script error: each box is
// clicked away once its text shows, and the viewer is in test mode, so the way out is the
// title screen (or the credits' own screen change).
TEST_F(ShippedCutscenes, EachPlaysToItsTransitionWithoutAnError) {
    const std::filesystem::path folder =
        std::filesystem::path(ROLLMIRE_DATA) / "text" / "cutscenes";
    kit::sys::BaseFolder::setFolder(folder.parent_path().parent_path().parent_path().string() +
                                    "/");
    lumenkit::Data::initassets();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    ASSERT_GE(names.size(), 20u);
    for (const std::string& name : names) {
        ViewCutsceneStandin::state().cutscenetestmode = true;
        Cutscene::run(name, variables(name));
        int n = 0;
        for (; n < 3000 && ViewCutsceneStandin::state().scenechanges.empty(); ++n) {
            for (const auto& box : Cutscene::state().textboxes)
                if (!box->completed && box->actualtextbox->cursorline >= 0) box->dismiss();
            step();
            FadeControl::update();
        }
        EXPECT_EQ(reports(), 0) << name << ": "
                                << (errorlines().empty() ? "" : errorlines().back());
        EXPECT_LT(n, 3000) << name << " never left";
        Cutscene::cancel();
        disposeboxes();
        resetcutscenes();
        FadeControl::disablefade();
    }
}

} // namespace

// Every rect of the hub and of Skorvel's scene, laid out and compared with a dump kept beside the
// tests: the layout step may skip work that changes nothing, never change a result. Run with
// SKORVEL_WRITE_LAYOUT_DUMPS=1 to write the dumps afresh after a deliberate layout change.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "SkorvelFixture.h"
#include "platform/core/Clock.h"
#include "platform/net/ServedTransport.h"
#include "platform/net/WebRequest.h"
#include "platform/services/Services.h"
#include "platform/ui/RectTransform.h"
#include "shell/MainAll.h"
#include "shell/ShellScenes.h"

namespace skorvel::game::testing {
namespace {

// The pattern must hold exactly four float conversions. Two decimals hide changes that round away,
// and text beyond 127 characters is cut.
std::string Format(const char* pattern, float a, float b, float c, float d) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, pattern, a, b, c, d);
    return buffer;
}

// Writes a parent before its children, depth first, so the order of lines pins the sibling order
// as well as the rects. An object without a RectTransform writes no line of its own, yet its name
// still goes into its children's paths.
void DumpTree(engine::GameObject& go, const std::string& parentPath, std::ostringstream& out) {
    const std::string path = parentPath.empty() ? go.name() : parentPath + "/" + go.name();
    if (auto* rt = go.GetComponent<engine::RectTransform>()) {
        // The local rect and the world corners are both written: a moved or scaled parent shows in
        // the corners even when the child's own rect stays the same.
        const engine::Rect r = rt->rect();
        const auto corners = rt->GetWorldCorners();
        out << path << (go.activeInHierarchy() ? "" : " (inactive)")
            << Format(" rect %.2f %.2f %.2f %.2f", r.x, r.y, r.width, r.height)
            << Format(" world %.2f %.2f %.2f %.2f", corners[0].x, corners[0].y, corners[2].x, corners[2].y) << "\n";
    }
    for (engine::Transform* child : go.transform().children()) DumpTree(child->gameObject(), path, out);
}

// Active scene, then the persistent objects.
std::string Dump() {
    std::ostringstream out;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) DumpTree(*root, "", out);
    for (engine::GameObject* go : engine::detail::AllGameObjects(true))
        if (go->isPersistent()) {
            // One persistent object is enough to reach the scene they live in. Without the break
            // that scene would be dumped again for the next one found.
            for (engine::GameObject* root : go->scene().GetRootGameObjects()) DumpTree(*root, "", out);
            break;
        }
    return out.str();
}

void ExpectDump(const std::string& name) {
    const std::string file = std::string(SKORVEL_SOURCE_DIR) + "/tests/games/skorvel/layout/" + name + ".txt";
    const std::string now = Dump();
    // Any value turns writing on, even 0, and the comparison is then skipped.
    if (std::getenv("SKORVEL_WRITE_LAYOUT_DUMPS")) {
        std::ofstream(file) << now;
        return;
    }
    std::ifstream in(file);
    ASSERT_TRUE(in) << "no dump at " << file;
    std::stringstream kept;
    kept << in.rdbuf();
    std::istringstream a(kept.str()), b(now);
    std::string want, got;
    int line = 0;
    // Both texts are read on every turn. When one ends first its string comes back empty and
    // differs from the other's next line, so a missing or extra line fails too. The fatal
    // assertion leaves this function alone, so the test still goes on to its later dumps.
    while (true) {
        const bool moreA = static_cast<bool>(std::getline(a, want));
        const bool moreB = static_cast<bool>(std::getline(b, got));
        ++line;
        if (!moreA && !moreB) break;
        ASSERT_EQ(got, want) << name << " line " << line;
    }
}

class LayoutDump : public SkorvelTest {
protected:
    void SetUp() override {
        SkorvelTest::SetUp();
        engine::Web::SetTransport(std::make_unique<engine::ServedTransport>());
        engine::Services::Start();
        // A set date and time keeps the layout from depending on the day the test is run.
        engine::Clock::UseSimulated(engine::DateTime(2026, 12, 26, 9, 0, 0, engine::DateTimeKind::Utc), {});
        RegisterShell();
        // The splash builds the run's objects, the house-ad widgets among them; then the hub.
        engine::SceneManager::LoadScene("Logo");
        Step(2);
        engine::SceneManager::LoadScene(MainAll::kHubScene);
        Step(120);
    }
    void TearDown() override {
        SkorvelTest::TearDown();
        engine::Web::SetTransport(nullptr);
    }
};

// The three dumps come from one continuous run, so a changed step count or input also shifts the
// states dumped after it.
TEST_F(LayoutDump, HubAndSkorvelRectsMatchTheirDumps) {
    ExpectDump("hub");
    engine::PlayerPrefs::SetInt("lvl", 46);
    Press("MainAll.PlaySkorvel");
    Seconds(1.0f);
    ASSERT_TRUE(GameManager::instance);
    ExpectDump("skorvel_menu");
    // The finger stays down while the play dump is taken and is lifted afterwards.
    engine::InputInjector::FingerDown(0, {270.0f, 300.0f});
    Step(60);
    ExpectDump("skorvel_play");
    engine::InputInjector::FingerUp(0, {270.0f, 300.0f});
}

}  // namespace
}  // namespace skorvel::game::testing

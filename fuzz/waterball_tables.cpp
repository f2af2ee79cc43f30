// WaterBall's configuration tables are read from shipped files, but a damaged install or a patched
// file is outside data all the same: every table's rows, and the crown texts of the level table.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "games/waterball/LevelDataModule.h"
#include "games/waterball/framework/LocalBean.h"
#include "games/waterball/tables/Tables.h"
#include "platform/core/Debug.h"

namespace {

using namespace skorvel::waterball::LocalModels;

// A table's model over the given bytes instead of its file.
template <class Bean>
class FuzzModel final : public ModelImpl::TableModelImpl<Bean> {
public:
    explicit FuzzModel(const std::shared_ptr<const std::vector<uint8_t>>& bytes) {
        this->ReadRows(bytes, "fuzz");
        this->ArrangeElements();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Debug::setConsole(false);
        return true;
    }();
    (void)quiet;
    const auto bytes = std::make_shared<const std::vector<uint8_t>>(data, data + size);
    FuzzModel<Bean::Level_Item> levels(bytes);
    for (const auto& row : levels.GetAllElement()) {
        try {
            skorvel::waterball::LevelDataItem::ParseCrowns(row->Crown);
        } catch (const std::invalid_argument&) {
        }
    }
    FuzzModel<Bean::Shop_Shop> shop(bytes);
    FuzzModel<Bean::ItemTemp_Award> items(bytes);
    FuzzModel<Bean::Turntable_Award> wheel(bytes);
    FuzzModel<Bean::VideoReward_Gold> gold(bytes);
    FuzzModel<Bean::VideoReward_Item> prizes(bytes);
    (void)shop.GetElementById(1);
    return 0;
}

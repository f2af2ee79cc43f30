/*
 * Each table passes through three layers: a Bean class holds one row, a ModelImpl class tells
 * LocalModel how to create and key such rows, and a Model class is what callers use. Constructing
 * a Model constructs its modelImpl member, whose constructor calls initialise(), so there is no
 * separate load step to remember. A new table needs a class in each layer, plus a readImpl whose
 * reads follow the column order.
 */
#pragma once
// WaterBall's configuration tables: one row class per table, its model (read once, indexed by ID)
// and the typed wrapper the game uses. Fields are listed in file order.
#include <memory>
#include <string>
#include <vector>

#include "games/waterball/framework/LocalBean.h"

namespace skorvel::waterball::LocalModels {
namespace Bean {
// One row of the level table. The fields hold zero or empty text until readImpl has run, so an ID
// of 0 can simply mean a row that was not read.
class Level_Item : public LocalBean {
public:
    // The table's name without folder or extension. Being static, it can be used without a row,
    // while GetFilename gives the same name through a LocalBean pointer.
    static constexpr const char* data_file = "Level_Item";
    int32_t ID = 0;
    int32_t Level = 0;
    int32_t Map = 0;
    int32_t UnlockPreposition = 0;
    int32_t RewardGold = 0;
    std::string Crown;
    int32_t guide = 0;

    std::string GetFilename() const override { return data_file; }
    // Makes a blank row of the same concrete type, so code that holds only a LocalBean can create
    // more rows without knowing which table it works on.
    std::shared_ptr<LocalBean> createBean() const override { return std::make_shared<Level_Item>(); }

protected:
    // Protected, so outside code cannot fill a row again. The reads must keep the order in which
    // the fields are declared above.
    bool readImpl() override;
};

// Four integers and no text, so a new column added here needs both a field and a readInt at the
// matching place in readImpl.
class Shop_Shop : public LocalBean {
public:
    static constexpr const char* data_file = "Shop_Shop";
    int32_t ID = 0;
    int32_t ItemId = 0;
    int32_t Type = 0;
    int32_t Price = 0;

    std::string GetFilename() const override { return data_file; }
    std::shared_ptr<LocalBean> createBean() const override { return std::make_shared<Shop_Shop>(); }

protected:
    bool readImpl() override;
};

// Type is an integer between two strings, so the columns cannot be regrouped by type without
// breaking the read order.
class ItemTemp_Award : public LocalBean {
public:
    static constexpr const char* data_file = "ItemTemp_Award";
    int32_t ID = 0;
    std::string Describe;
    int32_t Type = 0;
    std::string Name;
    std::string Icon;
    int32_t IsNormar = 0;

    std::string GetFilename() const override { return data_file; }
    std::shared_ptr<LocalBean> createBean() const override { return std::make_shared<ItemTemp_Award>(); }

protected:
    bool readImpl() override;
};

// Shares its first five columns with ItemTemp_Award, but the two are unrelated types: a change to
// the common columns has to be made in both classes.
class Turntable_Award : public LocalBean {
public:
    static constexpr const char* data_file = "Turntable_Award";
    int32_t ID = 0;
    std::string Describe;
    int32_t Type = 0;
    std::string Name;
    std::string Icon;
    int32_t power = 0;
    int32_t num = 0;

    std::string GetFilename() const override { return data_file; }
    std::shared_ptr<LocalBean> createBean() const override { return std::make_shared<Turntable_Award>(); }

protected:
    bool readImpl() override;
};

class VideoReward_Gold : public LocalBean {
public:
    static constexpr const char* data_file = "VideoReward_Gold";
    int32_t ID = 0;
    int32_t Gold = 0;
    int32_t Probability = 0;

    std::string GetFilename() const override { return data_file; }
    std::shared_ptr<LocalBean> createBean() const override { return std::make_shared<VideoReward_Gold>(); }

protected:
    bool readImpl() override;
};

// Laid out like VideoReward_Gold, with ItemId in the place of Gold. Since both rows are three
// integers, reading one table as the other would raise no type error and just give wrong values.
class VideoReward_Item : public LocalBean {
public:
    static constexpr const char* data_file = "VideoReward_Item";
    int32_t ID = 0;
    int32_t ItemId = 0;
    int32_t Probability = 0;

    std::string GetFilename() const override { return data_file; }
    std::shared_ptr<LocalBean> createBean() const override { return std::make_shared<VideoReward_Item>(); }

protected:
    bool readImpl() override;
};

class ItemTemp_Type : public LocalBean {
public:
    static constexpr const char* data_file = "ItemTemp_Type";
    int32_t ID = 0;
    std::string describe;
    int32_t AwardType = 0;
    int32_t descIndex = 0;

    std::string GetFilename() const override { return data_file; }
    std::shared_ptr<LocalBean> createBean() const override { return std::make_shared<ItemTemp_Type>(); }

protected:
    bool readImpl() override;
};

// Field names start in lower case here, unlike Describe, Type, Name and Icon in ItemTemp_Award, so
// a template written against those names does not compile for this row.
class Item_Award : public LocalBean {
public:
    static constexpr const char* data_file = "Item_Award";
    int32_t ID = 0;
    std::string describe;
    int32_t type = 0;
    std::string name;
    int32_t nameIndex = 0;
    std::string icon;

    std::string GetFilename() const override { return data_file; }
    std::shared_ptr<LocalBean> createBean() const override { return std::make_shared<Item_Award>(); }

protected:
    bool readImpl() override;
};

// Has the same columns as ItemTemp_Type but its own data file; the separate type keeps rows of the
// two tables from being mixed up.
class Item_Type : public LocalBean {
public:
    static constexpr const char* data_file = "Item_Type";
    int32_t ID = 0;
    std::string describe;
    int32_t AwardType = 0;
    int32_t descIndex = 0;

    std::string GetFilename() const override { return data_file; }
    std::shared_ptr<LocalBean> createBean() const override { return std::make_shared<Item_Type>(); }

protected:
    bool readImpl() override;
};

}  // namespace Bean

namespace ModelImpl {

// A table's model over its row class, keyed by the row's ID.
template <class T>
class TableModelImpl : public LocalModel<T, int> {
public:
    // Every call returns a new row, so rows filled one after another do not overwrite each other.
    std::shared_ptr<T> GetBuilder() const override { return std::make_shared<T>(); }
    // Requires the row class to have a member called ID. The key is taken from the row itself, so
    // it is right only after readImpl has set ID; before that it is 0 for each row.
    int GetBeanKey(const T& bean) const override { return bean.ID; }
};

// initialise() is called in the final class's constructor, when the overrides in TableModelImpl
// are already in force. Called from LocalModel's own constructor, virtual calls would not reach
// them.
class Level_ItemModelImpl final : public TableModelImpl<Bean::Level_Item> {
public:
    Level_ItemModelImpl() { initialise(); }
};
class Shop_ShopModelImpl final : public TableModelImpl<Bean::Shop_Shop> {
public:
    Shop_ShopModelImpl() { initialise(); }
};
class ItemTemp_AwardModelImpl final : public TableModelImpl<Bean::ItemTemp_Award> {
public:
    ItemTemp_AwardModelImpl() { initialise(); }
};
class Turntable_AwardModelImpl final : public TableModelImpl<Bean::Turntable_Award> {
public:
    Turntable_AwardModelImpl() { initialise(); }
};
class VideoReward_GoldModelImpl final : public TableModelImpl<Bean::VideoReward_Gold> {
public:
    VideoReward_GoldModelImpl() { initialise(); }
};
class VideoReward_ItemModelImpl final : public TableModelImpl<Bean::VideoReward_Item> {
public:
    VideoReward_ItemModelImpl() { initialise(); }
};
class ItemTemp_TypeModelImpl final : public TableModelImpl<Bean::ItemTemp_Type> {
public:
    ItemTemp_TypeModelImpl() { initialise(); }
};
class Item_AwardModelImpl final : public TableModelImpl<Bean::Item_Award> {
public:
    Item_AwardModelImpl() { initialise(); }
};
class Item_TypeModelImpl final : public TableModelImpl<Bean::Item_Type> {
public:
    Item_TypeModelImpl() { initialise(); }
};

}  // namespace ModelImpl

namespace Model {

// Narrows the model to two read calls with the row type spelled out. The object owns its rows'
// container through modelImpl, so it should live as long as anyone uses what GetAllElements
// returned.
class Level_ItemModel {
public:
    std::shared_ptr<Bean::Level_Item> GetElementById(int id) const { return modelImpl.GetElementById(id); }
    // Returns a reference, not a copy, so a loop over all levels costs no allocation. The vector
    // is const but the rows are not: a field changed through one pointer is seen by everyone who
    // uses that row.
    const std::vector<std::shared_ptr<Bean::Level_Item>>& GetAllElements() const { return modelImpl.GetAllElement(); }
    ModelImpl::Level_ItemModelImpl modelImpl;
};

class Shop_ShopModel {
public:
    std::shared_ptr<Bean::Shop_Shop> GetElementById(int id) const { return modelImpl.GetElementById(id); }
    const std::vector<std::shared_ptr<Bean::Shop_Shop>>& GetAllElements() const { return modelImpl.GetAllElement(); }
    // Held by value, so creating a Shop_ShopModel loads the shop table and destroying it releases
    // the model with it.
    ModelImpl::Shop_ShopModelImpl modelImpl;
};

class ItemTemp_AwardModel {
public:
    std::shared_ptr<Bean::ItemTemp_Award> GetElementById(int id) const { return modelImpl.GetElementById(id); }
    const std::vector<std::shared_ptr<Bean::ItemTemp_Award>>& GetAllElements() const { return modelImpl.GetAllElement(); }
    ModelImpl::ItemTemp_AwardModelImpl modelImpl;
};

class Turntable_AwardModel {
public:
    std::shared_ptr<Bean::Turntable_Award> GetElementById(int id) const { return modelImpl.GetElementById(id); }
    const std::vector<std::shared_ptr<Bean::Turntable_Award>>& GetAllElements() const { return modelImpl.GetAllElement(); }
    ModelImpl::Turntable_AwardModelImpl modelImpl;
};

class VideoReward_GoldModel {
public:
    std::shared_ptr<Bean::VideoReward_Gold> GetElementById(int id) const { return modelImpl.GetElementById(id); }
    const std::vector<std::shared_ptr<Bean::VideoReward_Gold>>& GetAllElements() const { return modelImpl.GetAllElement(); }
    ModelImpl::VideoReward_GoldModelImpl modelImpl;
};

// GetElementById takes the row's own ID here, not its ItemId, which is a separate column.
class VideoReward_ItemModel {
public:
    std::shared_ptr<Bean::VideoReward_Item> GetElementById(int id) const { return modelImpl.GetElementById(id); }
    const std::vector<std::shared_ptr<Bean::VideoReward_Item>>& GetAllElements() const { return modelImpl.GetAllElement(); }
    ModelImpl::VideoReward_ItemModelImpl modelImpl;
};

class ItemTemp_TypeModel {
public:
    std::shared_ptr<Bean::ItemTemp_Type> GetElementById(int id) const { return modelImpl.GetElementById(id); }
    const std::vector<std::shared_ptr<Bean::ItemTemp_Type>>& GetAllElements() const { return modelImpl.GetAllElement(); }
    ModelImpl::ItemTemp_TypeModelImpl modelImpl;
};

class Item_AwardModel {
public:
    std::shared_ptr<Bean::Item_Award> GetElementById(int id) const { return modelImpl.GetElementById(id); }
    const std::vector<std::shared_ptr<Bean::Item_Award>>& GetAllElements() const { return modelImpl.GetAllElement(); }
    ModelImpl::Item_AwardModelImpl modelImpl;
};

class Item_TypeModel {
public:
    std::shared_ptr<Bean::Item_Type> GetElementById(int id) const { return modelImpl.GetElementById(id); }
    const std::vector<std::shared_ptr<Bean::Item_Type>>& GetAllElements() const { return modelImpl.GetAllElement(); }
    ModelImpl::Item_TypeModelImpl modelImpl;
};

}  // namespace Model

}  // namespace skorvel::waterball::LocalModels

/*
 * Puts clothing items on when their button is clicked, and then redraws the clothing displays.
 * Several of these components may sit on one object, each with its own item, so one click runs
 * SelectItem once for each. They share a count of the calls made for that click, and only the last
 * call refreshes the displays, when all the items have been stored.
 */
#include "shop/SelectItemButton.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "saved/ClothingInventory.h"
#include "shop/ClothingItemInstantiator.h"
#include "shop/ShopAccess.h"

KESTRO_REGISTER(SelectItemButton)

void SelectItemButton::Describe(engine::Fields<SelectItemButton>& f) {
    f(KESTRO_FIELD(SelectItemButton, itemToSelect))(KESTRO_FIELD(SelectItemButton, startUnlocked));
}

void SelectItemButton::ResetForTests() { ForgetClick(); }

void SelectItemButton::ForgetClick() {
    numberOfSelectorsOfItems = 0;
    countedObject_.reset();
    countedFrame_ = 0;
}

void SelectItemButton::onStart() {
    quantityOfScripts = gameObject().CountComponents<SelectItemButton>();
    // The displays are gathered once, at the start; one that starts later draws itself in its own
    // onStart.
    instantiators.clear();
    for (ClothingItemInstantiator* display :
         engine::Engine::Current().FindObjectsOfType<ClothingItemInstantiator>())
        instantiators.emplace_back(display);
}

void SelectItemButton::onEnable() {
    clicks_.Listen(*this, gameObject(), [this] { SelectItem(); });
}

void SelectItemButton::onDisable() { clicks_.Stop(); }

int SelectItemButton::Listening() const {
    int n = 0;
    // Disabled components have stopped listening and get no call, so counting them would set a
    // total that the click never reaches.
    for (const SelectItemButton* b : gameObject().GetComponents<SelectItemButton>())
        n += b->isActiveAndEnabled();
    return n;
}

bool SelectItemButton::PutOn() {
    const int id = itemToSelect.Index;
    if (!ShopAccess::ItemExists(id)) {
        engine::Log::Error("SelectItemButton on \"" + name() + "\": item " + std::to_string(id) +
                           " is not in the clothing catalogue");
        return false;
    }
    if (!startUnlocked && !ShopAccess::ItemIsOwnedOrFree(id)) {
        engine::Log::Warning("SelectItemButton on \"" + name() + "\": item " + std::to_string(id) +
                             " is not owned, so it is not put on");
        return false;
    }
    KestroSavedData::ClothingInventory::PutItem(id);
    return true;
}

void SelectItemButton::SelectItem() {
    const uint64_t frame = engine::Time::frameCount();
    // A count left from another object or an earlier frame belongs to a different click and is
    // dropped.
    if (countedObject_.get() != &gameObject() || countedFrame_ != frame) numberOfSelectorsOfItems = 0;
    countedObject_ = gameObject().ref();
    countedFrame_ = frame;

    // The result is ignored on purpose: a refused item must still be counted, or the total would
    // not be reached and the other items would not be drawn.
    PutOn();
    ++numberOfSelectorsOfItems;
    quantityOfScripts = Listening();
    // With three listening components the count goes 1, 2, 3, and the first two calls return here.
    if (numberOfSelectorsOfItems < quantityOfScripts) return;
    for (const auto& display : instantiators)
        if (ClothingItemInstantiator* d = display.get()) d->RefreshClothing();
    // Clears the count so that another click on the same object in the same frame starts from 0
    // again.
    ForgetClick();
}

/*
 * Recycles destroyed copies of templates, resetting them from stored values instead of building
 * new ones from content. The first copy goes through learn, which makes a plan; follow then ties a
 * built copy to a record that its objects point back to. Keep and shelve put records on the plan's
 * waiting list along with the objects they own, and Take hands out the last one. Parts are matched
 * by creation order, so one index means the same part in plan and record. Built must see a copy
 * before its hooks run, or the plan would learn values changed by play.
 */
#include "engine/TemplateCopies.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/ForEachInSubtree.h"
#include "engine/Log.h"
#include "engine/SceneBuilder.h"

namespace engine {

/// What a fresh copy of one template is, learnt from its first copy before any hook ran.
struct TemplatePlan {
    struct ObjectSeed {
        std::string name;
        std::string tag;
        int layer = 0;
        bool active = true;
        Vec3 position{};
        Quat rotation{};
        Vec3 scale{1, 1, 1};
        // Position in `objects`, or -1 for the root, which Take gives no parent.
        int parent = -1;
        std::vector<uint32_t> children;    // positions in `objects`, in child order
        std::vector<uint32_t> components;  // positions in `components`, in the object's order
        uint32_t created = 0;              // place in the creation order (its creation number - the root's)
    };
    struct ComponentSeed {
        const ComponentType* type = nullptr;
        // Owned by the plan and attached to no object; Take assigns from it on each reuse, so it
        // must stay unchanged.
        std::unique_ptr<Component> values;  // the fields as read, no hook run
        bool enabled = true;
        // True when at least one field of the type has a mapHandles function; Take skips the
        // remapping pass for the others.
        bool mapsHandles = false;
        uint32_t created = 0;
    };
    // A plan that stays false is still stored, so the template is learnt once and its later copies
    // are left alone.
    bool reusable = false;
    std::vector<ObjectSeed> objects;        // in creation order
    std::vector<ComponentSeed> components;  // in creation order
    // A root with one component, then a child with one component, reads 0, -1, 1, -2; the -1
    // offset keeps component 0 apart from object 0.
    std::vector<int32_t> creation;          // objects (i) and components (-1 - i) in creation order
    // Handles to the parts of the first copy, in the order of `objects` and `components`. The
    // stored values may still name these parts, and Take swaps them for the same positions in the
    // copy it hands out.
    std::vector<Ref<GameObject>> objectsOfFirst;
    std::vector<Ref<Component>> componentsOfFirst;
    // Records stay here as long as the plan does, so a copy_ pointer left on an object whose
    // record has moved on can still be followed by belongs.
    std::vector<std::unique_ptr<TemplateCopy>> copies;  // every record ever made for the template
    std::vector<TemplateCopy*> waiting;                 // kept copies, the last kept last
    std::vector<TemplateCopy*> spare;                   // records free for the next fresh copy
};

namespace {
// A burst of destroyed copies beyond this is freed: memory for nothing once the burst is over.
constexpr size_t kMostWaiting = 64;
}  // namespace

// Keep clears this list without giving up its room, so up to 16 copies can be dropped in one call
// before it grows.
TemplateCopies::TemplateCopies(Engine& engine) : engine_(engine) { dropped_.reserve(16); }
// Defined here because destroying plans_ needs the complete TemplatePlan, which the header only
// declares.
TemplateCopies::~TemplateCopies() = default;

size_t TemplateCopies::Waiting(std::string_view name) const {
    auto it = plans_.find(name);
    return it == plans_.end() ? 0 : it->second->waiting.size();
}

// `clean` matters only for the first copy; once a plan exists it is ignored.
void TemplateCopies::Built(std::string_view name, GameObject& root, bool clean) {
    auto it = plans_.find(name);
    // learn returns a plan the caller must own; the next line hands it to plans_, and the raw
    // pointer stays good for follow.
    TemplatePlan* plan = it != plans_.end() ? it->second.get() : learn(root, clean);
    if (it == plans_.end()) plans_.emplace(std::string(name), std::unique_ptr<TemplatePlan>(plan));
    if (plan->reusable) follow(*plan, root);
}

void TemplateCopies::gather(GameObject& root, std::vector<GameObject*>& objects,
                            std::vector<Component*>& components) {
    objects.clear();
    components.clear();
    ForEachInSubtree(root, [&](GameObject& o) {
        objects.push_back(&o);
        for (const auto& c : o.components_) components.push_back(c.get());
    });
    // The walk goes by the tree, and child order can differ from creation order. Sorting by
    // creation number makes index k the same part in each copy, which learn, follow and Take rely
    // on.
    std::sort(objects.begin(), objects.end(),
              [](const GameObject* a, const GameObject* b) { return a->sequence_ < b->sequence_; });
    std::sort(components.begin(), components.end(),
              [](const Component* a, const Component* b) { return a->sequence_ < b->sequence_; });
}

void TemplateCopies::Prepare(std::string_view name) {
    auto it = plans_.find(name);
    // A template not learnt yet passes this test, so the copy built below also serves as the one
    // its plan is learnt from.
    if (it != plans_.end() && (!it->second->reusable || !it->second->waiting.empty())) return;
    GameObject* root = nullptr;
    bool clean = false;
    {
        LogQuiet quiet;  // a faulty template says so when a copy is made in play, as it always did
        const uint64_t linesBefore = Log::LinesWritten();
        root = engine_.builder_->BuildTemplate(name);
        clean = Log::LinesWritten() == linesBefore;
    }
    if (!root) return;
    // Must come before shelve, which finds the record through the copy_ pointer that follow sets.
    Built(name, *root, clean);
    shelve(*root);
}

// Undoes the registration of a copy that never played: checks that it is the tail of both engine
// lists, releases its slots, then pops it off. A copy that is not followed is freed here.
void TemplateCopies::shelve(GameObject& root) {
    std::vector<GameObject*> objects;
    std::vector<Component*> components;
    gather(root, objects, components);
    auto& registered = engine_.objects_;
    auto& owned = engine_.owned_;
    const size_t n = objects.size();
    // Built just now, its objects are the last registered; anything else leaves it as it is.
    if (registered.size() < n || owned.size() < n) return;
    // All entries are compared before anything is changed, so an early return leaves the engine's
    // lists and the slots untouched.
    for (size_t i = 0; i < n; ++i)
        if (registered[registered.size() - n + i] != objects[i] ||
            owned[owned.size() - n + i].get() != objects[i])
            return;
    // Handles go back in the reverse order they were given, so later ones are given as before.
    for (size_t i = n, j = components.size(); i > 0 || j > 0;) {
        // Merges the two sorted lists from their ends, taking the higher creation number. With
        // objects 40 and 42 and components 41 and 43, the slots are released in the order 43, 42,
        // 41, 40.
        if (i > 0 && (j == 0 || objects[i - 1]->sequence_ > components[j - 1]->sequence_)) {
            GameObject& o = *objects[--i];
            SlotTable::Release(o.slot_);
            o.destroyed_ = true;
        } else {
            Component& c = *components[--j];
            SlotTable::Release(c.slot_);
            c.destroyed_ = true;
        }
    }
    TemplateCopy* copy = belongs(root) && root.copyIndex_ == 0 ? root.copy_ : nullptr;
    for (size_t i = n; i > 0; --i) {
        std::unique_ptr<GameObject> o = std::move(owned.back());
        owned.pop_back();
        registered.pop_back();
        // Without a record, `o` still owns the object and frees it at the end of this pass.
        if (copy) copy->held[o->copyIndex_] = std::move(o);
    }
    if (!copy) return;
    copy->waiting = true;
    copy->plan->waiting.push_back(copy);
}

// Reads the first copy into seeds and decides whether the template can be reused. The caller owns
// the result, which is never null.
TemplatePlan* TemplateCopies::learn(GameObject& root, bool clean) {
    auto plan = std::make_unique<TemplatePlan>();
    std::vector<GameObject*> objects;
    std::vector<Component*> components;
    gather(root, objects, components);
    const uint64_t first = root.sequence_;
    // The root must be the first object made, since index 0 stands for the root in shelve, Keep
    // and Take.
    bool reusable = clean && objects.front() == &root;
    for (size_t i = 0, j = 0; i < objects.size() || j < components.size();) {
        const bool object = j == components.size() ||
                            (i < objects.size() && objects[i]->sequence_ < components[j]->sequence_);
        // The number expected is the root's plus the entries so far: with a root at 40, the third
        // entry must be 42. A gap rules out reuse, because Take hands out numbers without gaps.
        const uint64_t sequence = object ? objects[i]->sequence_ : components[j]->sequence_;
        // Nothing else was made while the copy was built, so its numbers follow each other.
        reusable = reusable && sequence == first + plan->creation.size();
        plan->creation.push_back(object ? static_cast<int32_t>(i++) : -1 - static_cast<int32_t>(j++));
    }
    auto position = [](const auto& list, const auto* item) {
        return static_cast<uint32_t>(std::find(list.begin(), list.end(), item) - list.begin());
    };
    for (const GameObject* o : objects) {
        TemplatePlan::ObjectSeed& s = plan->objects.emplace_back();
        s.name = o->name_;
        s.tag = o->tag_;
        s.layer = o->layer_;
        s.active = o->activeSelf_;
        s.position = o->transform_.localPosition();
        s.rotation = o->transform_.localRotation();
        s.scale = o->transform_.localScale();
        s.parent = o == &root ? -1 : static_cast<int>(position(objects, o->parent_));
        for (const GameObject* child : o->children_) s.children.push_back(position(objects, child));
        for (const auto& c : o->components_) s.components.push_back(position(components, c.get()));
        s.created = static_cast<uint32_t>(o->sequence_ - first);
        plan->objectsOfFirst.push_back(Ref<GameObject>(const_cast<GameObject*>(o)));
    }
    for (Component* c : components) {
        TemplatePlan::ComponentSeed& s = plan->components.emplace_back();
        s.type = c->type_;
        s.enabled = c->enabled_;
        s.created = static_cast<uint32_t>(c->sequence_ - first);
        plan->componentsOfFirst.push_back(c->ref());
        // A type without an assign function cannot be reset, so a single such component rules out
        // the whole template.
        reusable = reusable && s.type->assign;
    }
    plan->reusable = reusable;
    // Values are copied only for a reusable plan; the loop below calls assign on each type, which
    // needs the check above to have passed.
    if (!reusable) return plan.release();
    for (size_t j = 0; j < components.size(); ++j) {
        TemplatePlan::ComponentSeed& s = plan->components[j];
        s.values = s.type->make();
        s.type->assign(*s.values, *components[j]);
        for (const FieldInfo& f : *s.type->fields) s.mapsHandles = s.mapsHandles || f.mapHandles != nullptr;
    }
    return plan.release();
}

// Ties a built copy to a record, and returns null when its shape differs from the plan. Such a
// copy gets no copy_ pointer from here, so it is never kept for reuse.
TemplateCopy* TemplateCopies::follow(TemplatePlan& plan, GameObject& root) {
    TemplateCopy* copy = nullptr;
    if (!plan.spare.empty()) {
        copy = plan.spare.back();
        plan.spare.pop_back();
    } else {
        copy = plan.copies.emplace_back(std::make_unique<TemplateCopy>()).get();
        copy->plan = &plan;
        copy->objects.reserve(plan.objects.size());
        copy->components.reserve(plan.components.size());
        // Room for every record to wait, so keeping one in a frame of play never grows the list.
        if (plan.waiting.capacity() < plan.copies.size()) plan.waiting.reserve(2 * plan.copies.size());
        if (plan.spare.capacity() < plan.copies.size()) plan.spare.reserve(2 * plan.copies.size());
    }
    gather(root, copy->objects, copy->components);
    copy->firstSequence = root.sequence_;
    copy->held.resize(copy->objects.size());
    // Both counts must match before the types are compared, as the loop indexes the plan by the
    // copy's positions.
    bool same =
        copy->objects.size() == plan.objects.size() && copy->components.size() == plan.components.size();
    for (size_t j = 0; same && j < copy->components.size(); ++j)
        same = copy->components[j]->type_ == plan.components[j].type;
    if (!same) {
        plan.spare.push_back(copy);
        return nullptr;
    }
    for (size_t i = 0; i < copy->objects.size(); ++i) {
        copy->objects[i]->copy_ = copy;
        copy->objects[i]->copyIndex_ = static_cast<uint32_t>(i);
    }
    return copy;
}

// A part moved out of a dropped copy can live on with its old copy_ pointer while the record
// serves another copy. The record's own entry at that index then names a different object, or
// none, so the part is turned away.
bool TemplateCopies::belongs(const GameObject& o) {
    const TemplateCopy* copy = o.copy_;
    return copy && !copy->waiting && o.copyIndex_ < copy->objects.size() && copy->objects[o.copyIndex_] == &o;
}

bool TemplateCopies::intact(const TemplateCopy& copy) const {
    const TemplatePlan& plan = *copy.plan;
    // Every object of a followed copy is in play or held, so each can be looked at.
    for (size_t k = 0; k < copy.objects.size(); ++k) {
        const GameObject& o = *copy.objects[k];
        const TemplatePlan::ObjectSeed& s = plan.objects[k];
        if (!o.destroyed_ || o.components_.size() != s.components.size()) return false;
        for (size_t i = 0; i < s.components.size(); ++i) {
            const Component* c = o.components_[i].get();
            // The number is checked as well as the address, since a component added in play could
            // sit at the address of a removed one. With a root at 500, a component seeded with
            // created 2 must be 502.
            if (c != copy.components[s.components[i]] ||
                c->sequence_ != copy.firstSequence + plan.components[s.components[i]].created)
                return false;
        }
        // Its children as made, less those destroyed on their own earlier (held already), and nothing else.
        size_t next = 0;
        for (const uint32_t index : s.children) {
            const GameObject* child = copy.objects[index];
            if (child->parent_ != &o) {
                // A missing child is accepted only if it was destroyed and has no parent; one that
                // was moved under another object makes the copy unfit.
                if (!child->destroyed_ || child->parent_) return false;
                continue;
            }
            // With children made as A, B, C and B destroyed earlier, the list must now read A, C:
            // B is skipped and `next` ends at 2. A changed order fails here, an extra child at the
            // end fails below.
            if (next == o.children_.size() || o.children_[next] != child) return false;
            ++next;
        }
        if (next != o.children_.size()) return false;
    }
    return true;
}

void TemplateCopies::Keep(const std::vector<GameObject*>& dead,
                          std::vector<std::unique_ptr<GameObject>>& owned) {
    bool any = false;
    dropped_.clear();
    for (GameObject* o : dead) {
        if (!belongs(*o)) continue;
        any = true;
        if (o->copyIndex_ != 0) continue;  // a part destroyed on its own: held until its root goes
        TemplateCopy* copy = o->copy_;
        TemplatePlan& plan = *copy->plan;
        // The limit counts per template: with 64 copies waiting, the next one is dropped even if
        // intact.
        if (plan.waiting.size() < kMostWaiting && intact(*copy)) {
            copy->waiting = true;
            plan.waiting.push_back(copy);
        } else {
            dropped_.push_back(copy);
        }
    }
    if (!any) return;
    for (auto& object : owned) {
        // belongs cannot be used here, because it refuses parts of a copy that has just been
        // marked waiting. The record's own entry is compared instead, for kept and dropped copies
        // alike.
        if (!object || !object->destroyed_ || !object->copy_) continue;
        TemplateCopy& copy = *object->copy_;
        const uint32_t k = object->copyIndex_;
        if (k < copy.objects.size() && copy.objects[k] == object.get()) copy.held[k] = std::move(object);
    }
    for (TemplateCopy* copy : dropped_) {
        // Frees the parts collected above together with those held from earlier calls. A part
        // still in play was not moved out of `owned`, so its entry is empty and it lives on.
        for (auto& held : copy->held) held.reset();
        copy->objects.clear();
        copy->components.clear();
        // The record returns to spare only once its lists are empty, so belongs finds no match for
        // leftover parts until follow fills it again.
        copy->plan->spare.push_back(copy);
    }
}

GameObject* TemplateCopies::Take(std::string_view name) {
    auto it = plans_.find(name);
    if (it == plans_.end() || it->second->waiting.empty()) return nullptr;
    TemplatePlan& plan = *it->second;
    // The copy kept last is handed out first.
    TemplateCopy& copy = *plan.waiting.back();
    plan.waiting.pop_back();
    copy.waiting = false;
    // Handles and creation numbers are given in the order a fresh build gives them.
    for (const int32_t entry : plan.creation) {
        if (entry >= 0) {
            GameObject& o = *copy.objects[static_cast<size_t>(entry)];
            const TemplatePlan::ObjectSeed& s = plan.objects[static_cast<size_t>(entry)];
            o.slot_ = SlotTable::Allocate(&o);
            o.sequence_ = engine_.nextSequence();
            // Only ownership moves; the object stays at its address, so `o` and the pointers in
            // copy.objects remain good.
            engine_.owned_.push_back(std::move(copy.held[static_cast<size_t>(entry)]));
            o.sceneName_ = engine_.activeSceneName();
            engine_.registerObject(o);
            o.name_ = s.name;
            o.tag_ = s.tag;
            o.layer_ = s.layer;
            o.activeSelf_ = s.active;
            o.activeInHierarchy_ = false;
            o.destroyed_ = false;
            o.keepAcrossLoads_ = false;
            o.inPlay_ = false;
            o.destroyAt_ = -1;
            o.transformListeners = 0;
            o.liveHooks_ = 0;
            // Parents and children can be linked before their own turn in this loop, as the
            // objects already exist and only their contents are being reset.
            o.parent_ = s.parent < 0 ? nullptr : copy.objects[static_cast<size_t>(s.parent)];
            o.children_.clear();  // parts destroyed on their own left the list: it had room for all
            for (const uint32_t child : s.children) o.children_.push_back(copy.objects[child]);
            o.transform_.setLocalPosition(s.position);
            o.transform_.setLocalRotation(s.rotation);
            o.transform_.setLocalScale(s.scale);
        } else {
            const size_t j = static_cast<size_t>(-1 - entry);
            Component& c = *copy.components[j];
            const TemplatePlan::ComponentSeed& s = plan.components[j];
            c.slot_ = SlotTable::Allocate(&c);
            c.sequence_ = engine_.nextSequence();
            // This also brings in handles that name parts of the first copy; the pass after the
            // loop corrects them.
            s.type->assign(c, *s.values);
            c.enabled_ = s.enabled;
            c.created_ = c.started_ = c.pendingStart_ = c.liveEnabled_ = false;
            c.destroyed_ = c.dying_ = false;
            for (bool& listed : c.inPhaseList_) listed = false;
            c.lastHookError_ = 0;
        }
    }
    // intact measures component numbers from this value, so it must follow the numbers given in
    // this use.
    copy.firstSequence = copy.objects.front()->sequence_;
    // Built after the loop, when all parts have their new slots: a field of an early component may
    // name an object created later. A handle to object 3 of the first copy becomes one to object 3
    // of this copy.
    const HandleMap map{&plan.objectsOfFirst, &copy.objects, &plan.componentsOfFirst, &copy.components};
    for (size_t j = 0; j < copy.components.size(); ++j) {
        const TemplatePlan::ComponentSeed& s = plan.components[j];
        if (!s.mapsHandles) continue;
        void* owner = s.type->toOwner(copy.components[j]);
        for (const FieldInfo& f : *s.type->fields)
            if (f.mapHandles) f.mapHandles(owner, map);
    }
    return copy.objects.front();
}

}  // namespace engine

/*
 * Works out one plan for an authored file by expanding `from` and laying the file's own keys over
 * what it inherits. `PlanFile` and `PlanObject` call each other: an object starts as the plan of
 * its base file, and `Apply` then changes that plan. Bases must be planned first, since changes to
 * components and children look for inherited entries. Errors are raised on the node that asked.
 */
#include "engine/content/ObjectPlan.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "engine/content/ContentFiles.h"
#include "engine/content/Template.h"

namespace Engine {
namespace {

// Lives for a single `OfFile` call, so the stack of open files starts empty.
class Planner {
public:
    ObjectPlan PlanFile(const std::string& path, const Node& askedAt) {
        const std::string file = path + Template::Extension;
        // Looks at the files still being expanded, not at all files met so far: two children may
        // use the same template, but a template may not lead back to itself.
        if (std::ranges::count(_openFiles, file)) askedAt.Fail("'" + path + "' contains itself");
        if (!ContentFiles::Exists(file)) askedAt.Fail("there is no scene or template '" + path + "'");

        _openFiles.push_back(file);
        const Node top = ContentFiles::Yaml(file);
        if (top.IsNull()) top.Fail("the file is empty");
        ObjectPlan plan = PlanObject(top);
        _openFiles.pop_back();

        // `UI/Dialog` gives `Dialog`. Without a slash `rfind` gives `npos`, and adding 1 wraps to
        // 0, which takes the whole path. This also overrides a name that came from the base.
        if (top["name"].IsNull()) plan.Name = path.substr(path.rfind('/') + 1);
        // The base has added its own file already, so an object can be the top of several files.
        plan.TopOf.push_back(file);
        return plan;
    }

private:
    ObjectPlan PlanObject(const Node& node) {
        const Node& base = node["from"];
        ObjectPlan plan = base.IsNull() ? ObjectPlan() : PlanFile(base.Text(), base);
        if (!node["name"].IsNull()) plan.Name = node["name"].Text();
        Apply(node, plan);
        return plan;
    }

    void Apply(const Node& node, ObjectPlan& plan) {
        for (const auto& [key, value] : node.Entries()) {
            if (key == "children") {
                ApplyChildren(value, plan);
            } else if (std::isupper(static_cast<unsigned char>(key[0]))) {
                ApplyComponent(key, value, plan);
            } else if (key != "name" && key != "from") {
                plan.Properties = plan.Properties.Overlaid(Node::Map({{key, value}}));
            }
        }
    }

    static void ApplyComponent(const std::string& key, const Node& value, ObjectPlan& plan) {
        auto& components = plan.Components;
        const bool removes = value.IsScalar() && value.Text() == "remove";
        // A removal is a scalar, and looking up a key in it would throw.
        const std::string replaced = removes ? "" : value["replaces"].Text();
        const std::string& inheritedKey = replaced.empty() ? key : replaced;
        const auto inherited = std::ranges::find(components, inheritedKey, &Node::Entry::first);
        if (inherited == components.end() && (removes || !replaced.empty())) {
            value.Fail("'" + plan.Name + "' inherits no " + inheritedKey);
        }
        if (removes) {
            components.erase(inherited);
            return;
        }

        std::vector<Node::Entry> entries = value.Entries();
        // An instruction to the planner, which must not reach the component as a field.
        std::erase_if(entries, [](const Node::Entry& entry) { return entry.first == "replaces"; });
        const Node fields = Node::Map(std::move(entries), value.Where());
        // An inherited component keeps its position and its other fields even under a new key: `B:
        // {replaces: A, y: 2}` over `A: {x: 1}` gives `B: {x: 1, y: 2}`.
        if (inherited == components.end()) {
            components.emplace_back(key, fields);
        } else {
            *inherited = {key, inherited->second.Overlaid(fields)};
        }
    }

    void ApplyChildren(const Node& list, ObjectPlan& plan) {
        // Only inherited children can be changed by name; new ones may share a name.
        std::vector<ObjectPlan> added;
        for (const Node& child : list.Items()) {
            if (!Change(child, child["name"].Text(), plan)) {
                // A path or a removal makes sense just for an inherited child, so a miss is an
                // error here and not a new child.
                if (child["name"].Text().find('/') != std::string::npos || !child["remove"].IsNull()) {
                    child.Fail("'" + plan.Name + "' inherits no child '" + child["name"].Text() + "'");
                }
                added.push_back(PlanObject(child));
            }
        }
        std::ranges::move(added, std::back_inserter(plan.Children));
    }

    /// Applies `changes` to the descendant of `parent` at `path`, if there is one.
    bool Change(const Node& changes, std::string_view path, ObjectPlan& parent) {
        const auto slash = path.find('/');
        const auto child = std::ranges::find(parent.Children, path.substr(0, slash), &ObjectPlan::Name);
        // A child without a name is taken as new, even if an inherited one has no name either.
        if (path.empty() || child == parent.Children.end()) return false;
        if (slash != std::string_view::npos) return Change(changes, path.substr(slash + 1), *child);

        if (!changes["remove"].IsNull() && changes["remove"].Truth()) {
            parent.Children.erase(child);
        } else if (!changes["from"].IsNull()) {
            *child = PlanObject(changes);
            // `PlanObject` set the name to the full authored path. For `Panel/Button` the last
            // step, `Button`, is restored, so that later changes still find the child.
            child->Name = path;
        } else {
            Apply(changes, *child);
        }
        return true;
    }

    std::vector<std::string> _openFiles;
};

}  // namespace

ObjectPlan ObjectPlan::OfFile(const std::string& path) { return Planner().PlanFile(path, {}); }

}  // namespace Engine

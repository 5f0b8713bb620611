#pragma once

#include "bake/engine/Output.h"
#include "bake/engine/Storage.h"

namespace bake {

/// Everything there is to bake. The topics fill it, which must be quick, and the oven runs what is out of date.
/// Jobs and sheets run on any thread and in any order.
class Plan final {
public:
    struct Job {
        std::string name;
        std::string fingerprint;
        std::function<void(Output&)> run;
    };
    struct Sheet {
        std::string name;
        std::function<Image(const core::Path& assets)> draw;
    };

    explicit Plan(core::Path root) : _root(std::move(root)) {}

    /// The project's root folder.
    const core::Path& root() const { return _root; }
    core::Path art() const { return _root / "art"; }

    /// The jobs added from here on are run again whenever the code in tools/bake/`topic` or the engine's changes.
    void beginTopic(const std::string& topic);

    /// `inputs` is all that the result depends on besides the code: the text of its source files, or their hashes.
    void add(std::string name, std::string_view inputs, std::function<void(Output&)> run);
    /// Copies a file to a path under the assets folder. JSON and XML must be well-formed.
    void addCopy(const core::Path& source, const core::Path& target);
    /// A contact sheet, drawn on request after the bake.
    void addSheet(std::string name, std::function<Image(const core::Path& assets)> draw);

    const std::vector<Job>& jobs() const { return _jobs; }
    const std::vector<Sheet>& sheets() const { return _sheets; }

private:
    core::Path _root;
    std::string _codeHash;
    std::vector<Job> _jobs;
    std::vector<Sheet> _sheets;
};

} // namespace bake

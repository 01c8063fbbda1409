/*
 * Brings up a Redis Cluster out of local redis-server processes and answers questions about it
 * over hiredis connections that last for one command. The constructor starts the nodes, joins them
 * with redis-cli and polls until the cluster is usable; a failure on the way is kept as text
 * rather than thrown, so a caller checks Ready() before relying on the rest. Roles are not cached:
 * each lookup asks a node again, so the answers follow a failover. The polling loops are bounded
 * by a number of tries, so a broken cluster ends in a false or a message and not in a hang.
 */
#pragma once

#include <hiredis.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LocalProcess.h"
#include "RedisCluster.h"
#include "ToplistBinary.h"

namespace toplist::test {

// A Redis Cluster of three masters and three replicas on free loopback ports, its files
// in a folder of its own; stopped, files and all, when it goes.
class RedisClusterProcesses {
public:
    // redis-cli refuses to create a cluster of fewer than three masters, so six nodes are the
    // least that give each master a replica.
    static constexpr int kNodes = 6;

    static bool Available() { return OnPath("redis-server") && OnPath("redis-cli"); }

    RedisClusterProcesses() {
        // Twenty attempts for six nodes leave room for fourteen that fail, be it through a
        // repeated port or a node that did not answer in time.
        for (int attempt = 0; attempt < 20 && ports_.size() < kNodes; ++attempt) StartNode();
        if (ports_.size() < kNodes) {
            problem_ = "no free ports for the nodes";
            return;
        }
        std::string create = "redis-cli --cluster create";
        for (const int port : ports_) create += " 127.0.0.1:" + std::to_string(port);
        const std::string output = (folder_.path / "create.out").string();
        // --cluster-yes answers the confirmation that would otherwise wait for input. Both output
        // streams go to the file so that a failure can be quoted in problem_.
        create += " --cluster-replicas 1 --cluster-yes >'" + output + "' 2>&1";
        // The checks run in this order and stop at the first that fails, so problem_ names the
        // earliest cause.
        if (std::system(create.c_str()) != 0)
            problem_ = "redis-cli --cluster create failed: " + ReadAll(output);
        else if (!WaitUntilEveryNodeIsOk())
            problem_ = "the nodes never all said cluster_state:ok";
        else if (!WaitUntilEveryMasterHasAReplica())
            problem_ = "a master has no replica";
    }

    bool Ready() const { return problem_.empty(); }
    // Why it did not come up.
    const std::string& Problem() const { return problem_; }
    const std::vector<int>& Ports() const { return ports_; }
    static std::string Url(int port) { return "redis://127.0.0.1:" + std::to_string(port); }

    // The master serving `slot` now, and its replicas, as one node sees it.
    int MasterOf(int slot) const { return Owners(slot).front(); }
    // Counts on Owners() to put the master first and to return at least one entry, so that erasing
    // begin() is valid even for a slot nobody serves; the result is then empty.
    std::vector<int> ReplicasOf(int slot) const {
        auto owners = Owners(slot);
        owners.erase(owners.begin());
        return owners;
    }

    // One command on one node; the reply's text or integer as text, "" for anything else.
    static std::string Ask(int port, const std::vector<std::string>& args) {
        redisContext* context = redisConnect("127.0.0.1", port);
        // A failed connect gives either null or a context with err set; redisFree takes both.
        if (!context || context->err) {
            redisFree(context);
            return "";
        }
        std::vector<const char*> argv;
        std::vector<size_t> lengths;
        for (const auto& arg : args) {
            // The pointers reach into `args`, which outlives the call. Passing the lengths along
            // lets an argument hold spaces or zero bytes without being split or cut.
            argv.push_back(arg.data());
            lengths.push_back(arg.size());
        }
        auto* reply = static_cast<redisReply*>(
            redisCommandArgv(context, static_cast<int>(argv.size()), argv.data(), lengths.data()));
        std::string text;
        // A null reply, as after a lost connection, leaves the text empty. An error reply comes
        // back as its message, so the callers here look for an expected marker and do not take any
        // non-empty text for success.
        if (reply && (reply->type == REDIS_REPLY_STRING || reply->type == REDIS_REPLY_STATUS ||
                      reply->type == REDIS_REPLY_ERROR))
            text.assign(reply->str, reply->len);
        if (reply && reply->type == REDIS_REPLY_INTEGER) text = std::to_string(reply->integer);
        freeReplyObject(reply);
        redisFree(context);
        return text;
    }

    // Empties every master; their replicas follow.
    void FlushAll() const {
        // FLUSHALL is a write, which a replica refuses, so each node is asked for its role first;
        // after a failover other ports are the masters.
        for (const int port : ports_)
            if (IsMaster(port)) Ask(port, {"FLUSHALL"});
    }

    static bool IsMaster(int port) {
        return Ask(port, {"INFO", "replication"}).find("role:master") != std::string::npos;
    }

    // Until the replica is in step with its master, so that a failover may begin.
    static bool WaitUntilInStep(int replica) {
        // 250 tries 20 ms apart make about five seconds, plus the time the questions take.
        for (int i = 0; i < 250; ++i) {
            // A master has no master_link_status line in its reply, so asking this of a master
            // runs through all the tries and returns false.
            if (Ask(replica, {"INFO", "replication"}).find("master_link_status:up") != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    bool WaitUntilEveryNodeIsOk() const {
        for (int i = 0; i < 500; ++i) {
            // Starts over in each round: a single round must find all nodes in order. The first
            // one that is not spares the rest their question in that round.
            bool ok = true;
            for (const int port : ports_)
                ok = ok && Ask(port, {"CLUSTER", "INFO"}).find("cluster_state:ok") != std::string::npos;
            if (ok) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

private:
    // A free port may be taken by another program before the node binds it: only a node
    // that answers with its own process id counts.
    void StartNode() {
        const int port = FreeClusterPort();
        // A port already in use by this cluster is dropped, which costs the constructor one
        // attempt.
        if (std::find(ports_.begin(), ports_.end(), port) != ports_.end()) return;
        // Held here until it has proved itself. On a timeout the object goes on return and neither
        // list has grown, so ports_ and nodes_ keep the same length and order.
        auto node = std::make_unique<LocalProcess>(Argv(port));
        // The line end belongs to the match: without it process 123 would also be found in
        // "process_id:1234".
        const std::string own = "process_id:" + std::to_string(node->Pid()) + "\r\n";
        for (int i = 0; i < 250; ++i) {
            if (Ask(port, {"INFO", "server"}).find(own) != std::string::npos) {
                ports_.push_back(port);
                nodes_.push_back(std::move(node));
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    bool WaitUntilEveryMasterHasAReplica() const {
        for (int i = 0; i < 500; ++i) {
            // redis-cli shares the 16384 slots out evenly and in order, so slots 0, 8192 and 16383
            // belong to the first, second and third master, and three lookups cover them all.
            if (!ReplicasOf(0).empty() && !ReplicasOf(kSlots / 2).empty() && !ReplicasOf(kSlots - 1).empty())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    static constexpr int kSlots = RedisCluster::kSlots;
    // The cluster bus listens 10000 above each port.
    static int FreeClusterPort() {
        for (;;) {
            const int port = FreePort();
            // The highest port that passes is 55535, whose bus port is 65535; 55536 would need
            // 65536, which does not exist. The loop goes on until a pair fits.
            if (port + 10000 <= 65535 && !CanConnect(port + 10000)) return port;
        }
    }

    std::vector<std::string> Argv(int port) const {
        // The nodes share one --dir, so the name of the cluster config file carries the port to
        // keep them apart. The node timeout is in milliseconds: a master that is gone is suspected
        // after about two seconds.
        return {"redis-server",
                "--port",
                std::to_string(port),
                "--bind",
                "127.0.0.1",
                "--cluster-enabled",
                "yes",
                "--cluster-config-file",
                "nodes-" + std::to_string(port) + ".conf",
                "--cluster-node-timeout",
                "2000",
                "--save",
                "",
                "--appendonly",
                "no",
                "--dir",
                folder_.path.string(),
                "--loglevel",
                "warning"};
    }

    // Reads CLUSTER SLOTS as the first node sees it. Each entry holds the first slot, the last
    // slot and then the nodes, master first, each of them with its address at index 0 and its port
    // at index 1.
    std::vector<int> Owners(int slot) const {
        std::vector<int> owners;
        redisContext* context = redisConnect("127.0.0.1", ports_.front());
        auto* reply = static_cast<redisReply*>(redisCommand(context, "CLUSTER SLOTS"));
        for (size_t i = 0; reply && reply->type == REDIS_REPLY_ARRAY && i < reply->elements; ++i) {
            const redisReply* range = reply->element[i];
            // Both bounds are inclusive: a range of 0 to 5460 serves slot 5460 but not 5461.
            if (range->element[0]->integer > slot || range->element[1]->integer < slot) continue;
            for (size_t node = 2; node < range->elements; ++node)
                owners.push_back(static_cast<int>(range->element[node]->element[1]->integer));
        }
        freeReplyObject(reply);
        redisFree(context);
        // Port 0 stands for "no owner known" and keeps the vector from being empty, which
        // MasterOf() and ReplicasOf() depend on.
        if (owners.empty()) owners.push_back(0);
        return owners;
    }

    // Members are destroyed in reverse order, so nodes_ goes before folder_, the directory the
    // nodes work in. Keep the folder declared first.
    TempFolder folder_;
    std::vector<int> ports_;
    std::vector<std::unique_ptr<LocalProcess>> nodes_;
    std::string problem_;
};

}  // namespace toplist::test

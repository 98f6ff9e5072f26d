#pragma once
// Another workstation's save caught half-way: it runs on a connection and thread of its own, inside
// a transaction that stays open a while after the save's statements, so that a save this
// workstation starts meanwhile meets it uncommitted.
#include "platform/db/Connection.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace testing_support {

class HalfWaySave {
public:
    // Starts `save` on the connection `connect` makes and returns once its statements have run.
    HalfWaySave(std::function<std::unique_ptr<db::Connection>()> connect, std::function<void(db::Connection &)> save,
                std::chrono::milliseconds hold = std::chrono::milliseconds(400))
    {
        thread_ = std::thread([this, connect = std::move(connect), save = std::move(save), hold] {
            try {
                auto c = connect();
                c->transaction([&] {
                    save(*c);
                    halfWay_ = true;
                    std::this_thread::sleep_for(hold);
                });
            } catch (const db::Error &e) {
                error_ = e.message().toStdString();
            }
            halfWay_ = true;
        });
        while (!halfWay_)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~HalfWaySave() { join(); }
    HalfWaySave(const HalfWaySave &) = delete;
    HalfWaySave &operator=(const HalfWaySave &) = delete;

    // Waits until the save has committed (or failed); its error text, empty when none.
    std::string join()
    {
        if (thread_.joinable())
            thread_.join();
        return error_;
    }

private:
    std::thread thread_;
    std::atomic<bool> halfWay_{false};
    std::string error_;
};

} // namespace testing_support

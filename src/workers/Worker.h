#pragma once

#include <string>
#include <utility>

namespace dv {

// One row of the worker table; its id is also its place in the hiring order.
class Worker {
public:
    Worker(int workerId, int picIdData, std::string workerName, double workerPriceBase, double workerPrice)
        : id_(workerId),
          name_(std::move(workerName)),
          picId_(picIdData),
          priceBase_(workerPriceBase),
          price_(workerPrice) {}

    int GetId() const { return id_; }
    int GetPicId() const { return picId_; }
    const std::string& GetName() const { return name_; }
    double GetPrice() const { return price_; }
    double GetPriceBase() const { return priceBase_; }

    void UpdatePrice(double newReduction) { price_ = priceBase_ * newReduction; }

private:
    int id_;
    std::string name_;
    int picId_;
    double priceBase_;
    double price_;
};

}  // namespace dv

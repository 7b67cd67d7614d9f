// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <random>

// What a pupil might type or where a pupil might point, drawn from one generator so that a
// session replays from its seed.
class RandomInput {
public:
    explicit RandomInput(std::uint32_t seed)
        : engine_(seed)
    { }

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(engine_); }
    float Between(float low, float high)
    {
        return std::uniform_real_distribution<float>(low, high)(engine_);
    }

    // A text for the angle field (field 0) or the speed field (field 1): mostly numbers a
    // pupil would try, then pairs known to hit the start-up target, magnitudes that a double
    // or a float cannot hold, texts that hold no number, and random keys.
    QString Text(int field)
    {
        const int kind = Below(100);
        if (kind < 35)
            return Plausible(field);
        if (kind < 45) {
            const auto& pair = HittingPairs[Below(static_cast<int>(HittingPairs.size()))];
            return QString::fromLatin1(pair[field]);
        }
        if (kind < 60)
            return QString::fromLatin1(Extremes[Below(static_cast<int>(Extremes.size()))]);
        if (kind < 70)
            return QString::fromLatin1(NoNumbers[Below(static_cast<int>(NoNumbers.size()))]);
        return Keys(1 + Below(12));
    }

    // A few random keys: digits, signs, periods, commas, exponents, blanks and letters.
    QString Keys(int count)
    {
        static const char keys[] = "0123456789012345+-.,eE .xa";
        QString text;
        for (int i = 0; i < count; ++i)
            text += QLatin1Char(keys[Below(static_cast<int>(sizeof keys) - 1)]);
        return text;
    }

    // Turns of the event loop to let pass before the next event: inside a timed wait each turn
    // is one tick, inside a flight one step.
    int Gap(bool waiting, bool flying)
    {
        if (waiting)
            return Chance(0.3) ? 0 : Below(40);
        if (flying)
            return Chance(0.8) ? 0 : 1 + Below(3);
        return Chance(0.8) ? 0 : Below(3);
    }

private:
    QString Plausible(int field)
    {
        const float value = field == 0 ? Between(-10, 100) : Between(0, 60);
        const int decimals = Below(3);
        if (Chance(0.1))
            return QStringLiteral("90");
        return QString::number(value, 'f', decimals);
    }

    static constexpr std::array<std::array<const char*, 2>, 5> HittingPairs { {
        { "51.19", "24.43" },
        { "60", "25" },
        { "29.85", "30" },
        { "72,54", "30" },
        { "45", "24.81" },
    } };
    static constexpr std::array<const char*, 14> Extremes { "1e999", "-1e999", "3.5e38", "1e38",
        "-3.5e38", "1e-400", "1e-300", "1e300", "9e307", "-0", "1e+99999999999", "1e-99999999999",
        "0.000001", "150" };
    static constexpr std::array<const char*, 14> NoNumbers { "", " ", "-", "+", ".", ",", "e",
        "E-3", "nan", "inf", "abc", "1.2.3", "4 5", "+.e" };

    std::mt19937 engine_;
};

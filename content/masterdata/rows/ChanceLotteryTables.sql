-- The running chance lottery: drawing from 2024-01-01 00:00 JST until 2050-01-01 00:00 JST, then a
-- week of exchange only. Coins cost 300 gems, at most 10 bought in all.
INSERT INTO master_chance_lotteries (id, enable, generation, del_flg, name, start_time, end_time, exchange_end_time,
    consume_premium_power, get_premium_power, premium_power_limit, gacha_coin_price, gacha_coin_buy_limit) VALUES
    (1, 1, '1', 0, 'Lucky Lottery', 1704034800, 2524575600, 2525180400, 10, 1, 100, 300, 10);

-- Prizes of the normal mode; rates add up to 10000.
INSERT INTO master_chance_lottery_gachas (id, enable, generation, del_flg, chance_lottery_id, rate, unit_type, item_id,
    rarity, amount) VALUES
    (1, 1, '1', 0, 1, 100, 1, 150001, 0, 1000),
    (2, 1, '1', 0, 1, 2900, 2, 600001, 0, 1),
    (3, 1, '1', 0, 1, 7000, 2, 130000, 0, 5000);

-- Prizes of the premium mode.
INSERT INTO master_chance_lottery_gacha_premiums (id, enable, generation, del_flg, chance_lottery_id, rate, unit_type,
    item_id, rarity, amount) VALUES
    (1, 1, '1', 0, 1, 500, 1, 150001, 0, 3000),
    (2, 1, '1', 0, 1, 4500, 2, 600001, 0, 3),
    (3, 1, '1', 0, 1, 5000, 3, 10002, 3, 1);

INSERT INTO master_chance_lottery_gacha_count_rewards (id, enable, generation, del_flg, chance_lottery_id,
    required_count, unit_type, item_id, rarity, amount) VALUES
    (1, 1, '1', 0, 1, 10, 2, 130000, 0, 10000),
    (2, 1, '1', 0, 1, 50, 1, 150001, 0, 500);

-- The exchange list, paid with lottery points.
INSERT INTO master_chance_lottery_exchanges (id, enable, generation, del_flg, chance_lottery_id, required_point,
    exchange_limit, unit_type, item_id, rarity, amount) VALUES
    (1, 1, '1', 0, 1, 100, 5, 2, 600001, 0, 1),
    (2, 1, '1', 0, 1, 1000, 1, 3, 10002, 3, 1),
    (3, 1, '1', 0, 1, 10, 99, 2, 130000, 0, 1000);

-- The sample map (map resource 1) with two lighting sets, its start positions, warp zones and item
-- placements. Positions are x 10000 in map units.

-- Lighting: plain daylight, and dusk with a spot light.
INSERT INTO master_map_lights (id, enable, global_light_r, global_light_g, global_light_b, enable_spot_light, spot_light_r, spot_light_g, spot_light_b, spot_light_x, spot_light_y, spot_light_intensity, spot_light_radius_inner, spot_light_radius_outer, spot_light_inner_angle, spot_light_outer_angle, spot_light_fallout) VALUES
    (1, 1, 10000, 10000, 10000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (2, 1, 6000, 5000, 7000, 1, 10000, 9000, 7000, 150000, 100000, 12000, 20000, 60000, 3600000, 3600000, 5000);

-- Start positions of map 1; its areas start at the first, (12.5, 4.5).
INSERT INTO master_map_start_positions (id, enable, map_resource_id, x, y) VALUES
    (7, 1, 1, 120000, 40000),
    (3, 1, 1, 20000, 20000);

-- Warp zones of map 1.
INSERT INTO master_map_warp_zones (id, enable, map_resource_id, x, y, safe_area_radius, condition_type, parameter, parameter2) VALUES
    (1, 1, 1, 300000, 200000, 20000, 1, '', ''),
    (2, 1, 1, 50000, 250000, 20000, 1, '', '');

-- Coin placement on map 1.
INSERT INTO master_coin_item_placements (id, enable, map_resource_id, x, y, width, height, min_count, max_count, min_coin, max_coin) VALUES
    (1, 1, 1, 100000, 100000, 50000, 50000, 1, 3, 10, 50);

-- Healing-item placement on map 1.
INSERT INTO master_heal_item_placements (id, enable, map_resource_id, x, y, width, height, min_count, max_count, min_heal_percent, max_heal_percent) VALUES
    (1, 1, 1, 200000, 150000, 30000, 30000, 0, 1, 10, 30);

-- Support-skill item placement on map 1, drawing from lottery 1.
INSERT INTO master_support_skill_item_placements (id, enable, map_resource_id, lot_id, x, y, width, height, min_count, max_count) VALUES
    (1, 1, 1, 1, 150000, 50000, 40000, 40000, 1, 1);

-- Support-skill item lottery 1: max HP up or attack up.
INSERT INTO master_support_skill_item_lotteries (id, enable, lot_id, rate, min_coin, max_coin, skill_id) VALUES
    (1, 1, 1, 60, 0, 0, 6),
    (2, 1, 1, 40, 0, 0, 8);

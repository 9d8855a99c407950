-- The game's heroes, regions and items.
local catalogue = { HERO_COUNT = 1000 }

-- In the order of their portraits.
local CALLINGS = {
    "Knight 骑士", "Witch 女巫", "Raider 勇士", "Druid 德鲁伊", "Queen 女王", "Rogue 侠客",
    "Ranger 游侠", "Sage 贤者", "Brawler 斗士", "Shade 刺客", "Scout 斥候", "King 国王",
    "Monk 武僧", "Healer 医师", "Guard 卫士", "Prince 王子",
}
local NAMES = {
    "Ulvo", "Mirel", "Brann", "Sylva", "Amara", "Kitt", "Rowan", "Orrin", "Grub", "Vesper", "Tansy",
    "Aldric", "Jomo", "Lio", "Sigrun", "Eldan",
}
local EPITHETS = {
    "the Bold", "Starweaver", "Ironbrow", "of the Glade", "the Just", "Quickpaw", "Longshot",
    "the Elder", "the Mighty", "Nightstep", "the Merry", "Goldheart", "the Calm", "Dawnsong",
    "Stormborn", "the Fair", "Emberhand",
}

local function cycle(list, number) return list[(number - 1) % #list + 1] end

--- The hero of a rank, from 1. Made on demand, so that nobody holds a thousand.
function catalogue.hero(rank)
    local standing = 1 - (rank - 1) / catalogue.HERO_COUNT
    return {
        name = cycle(NAMES, rank) .. " " .. cycle(EPITHETS, rank),
        calling = cycle(CALLINGS, rank),
        portrait = "portrait_" .. (rank - 1) % #CALLINGS + 1,
        power = math.floor(100 + 9800 * standing ^ 3),
        stars = 5 - (rank - 1) * 7 % 11 % 3,
    }
end

catalogue.regions = {
    { picture = "region_forest", name = "GREENVALE", chinese = "翠绿山谷", levels = "1 to 10",
      story = "Gentle hills, tall pines and a castle that never locks its gate." },
    { picture = "region_desert", name = "AMBER DUNES", chinese = "琥珀沙丘", levels = "11 to 25",
      story = "Old kings sleep under the sand, and they sleep very lightly." },
    { picture = "region_peaks", name = "FROSTPEAK", chinese = "冰霜之巅", levels = "26 to 40",
      story = "The sky dances all night above a pass that few have crossed." },
    { picture = "region_volcano", name = "CINDER KEEP", chinese = "余烬要塞", levels = "41 to 60",
      story = "Something large is snoring at the bottom of the crater." },
}

local KINDS = { "Potion", "Gem", "Book", "Ring", "Staff" }
local TINTS = { { "Ruby", "red" }, { "Azure", "blue" }, { "Jade", "green" }, { "Dusk", "violet" } }
local RARITIES = {
    { "Trusty Sword", "item_sword" }, { "Star Shield", "item_shield" },
    { "Golden Key", "item_key" }, { "Old Chart", "item_chart" },
}

function catalogue.startingItems()
    local items = {}
    local function add(name, picture)
        items[#items + 1] = { name = name, picture = picture, price = 20 + #items * 35 % 180 }
    end
    for _, rarity in ipairs(RARITIES) do add(unpack(rarity)) end
    for number = 1, 44 do
        local kind, tint = cycle(KINDS, number), cycle(TINTS, number)
        add(tint[1] .. " " .. kind, ("item_%s_%s"):format(kind:lower(), tint[2]))
    end
    return items
end

return catalogue

-- 2,000 discs of 32 px that bounce about the window: the scene of our Sprites2000, drawn by LÖVE for comparison.
-- Writes "MARK start" to stderr after the warm-up and "MARK end" after the measured pictures, then quits.
local COUNT, WARM_UP, PICTURES, STEP = 2000, 60, 600, 1 / 60
local sprites, image = {}, nil

local function mark(name)
  io.stderr:write("MARK ", name, "\n")
  io.stderr:flush()
end

local function load()
  local pixels = love.image.newImageData(32, 32)
  pixels:mapPixel(function(x, y)
    local inside = (x - 15.5) ^ 2 + (y - 15.5) ^ 2 < 256
    return x / 31, y / 31, 0.5, inside and 1 or 0
  end)
  image = love.graphics.newImage(pixels)
  for i = 1, COUNT do
    sprites[i] = { x = i * 7919 % 1248, y = i * 104729 % 688, vx = i * 37 % 241 - 120, vy = i * 53 % 239 - 119 }
  end
end

local function move()
  for _, s in ipairs(sprites) do
    s.x, s.y = s.x + s.vx * STEP, s.y + s.vy * STEP
    if s.x < 0 or s.x > 1248 then s.vx = -s.vx end
    if s.y < 0 or s.y > 688 then s.vy = -s.vy end
  end
end

-- Our own loop: the stock one sleeps a millisecond a picture.
function love.run()
  load()
  return function()
    love.event.pump()
    for name in love.event.poll() do
      if name == "quit" then return 0 end
    end
    move()
    love.graphics.origin()
    love.graphics.clear(0, 0, 0, 1)
    for _, s in ipairs(sprites) do love.graphics.draw(image, s.x, s.y) end
    love.graphics.present()
    PRESENTED = (PRESENTED or 0) + 1
    if PRESENTED == WARM_UP then mark("start") end
    if PRESENTED == WARM_UP + PICTURES then
      mark("end")
      return 0
    end
  end
end

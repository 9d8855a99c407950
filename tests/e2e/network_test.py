"""Scripts in the host against the servers of tools/servers/test_site.js."""

import os
import subprocess
import unittest
from urllib.request import ProxyHandler, build_opener

from harness import REPOSITORY, GameTest

# A script runs as a coroutine, which every frame resumes.
PROLOGUE = """
local http, https, socketPort, folder = "%s", "%s", %s, "%s/"
local app, manager = AppInformation:getInstance(), CommunicationManager:instance()
local client = QXSocketClient:getInstance()

local function await(poll)
    while true do
        local found = poll()
        if found and found ~= -1 then return found end
        coroutine.yield()
    end
end

local function finish()
    local id = await(function() return manager:getFinishedTaskID() end)
    local status, response = manager:getFinishedTaskStatus(id), manager:getJsonTaskResponse(id)
    manager:removeFinishedTask(id)
    return status, response
end

local function aimClient()
    client:init("http://127.0.0.1:" .. socketPort .. "/socket.io/1/", "127.0.0.1", socketPort,
                "/socket.io/1/websocket/")
end

local script = coroutine.create(function()
    %s
    Continue()
end)
Scheduler:instance():schedule(function()
    if coroutine.status(script) ~= "dead" then assert(coroutine.resume(script)) end
end, 0)
"""

CONVERSATION = """
    local function nextMessage()
        local message = await(function() service(); return client:getFirstMessageInLua() end)
        return message.type, message.str
    end
    local function emit(name, ...)
        client:sendData("5:::" .. cjson.encode({name = name, args = {..., 0}}))
    end

    aimClient()
    connect()
    print(nextMessage())
    emit("echo", "你好")
    print(nextMessage())

    local large = ("0123456789"):rep(100000)
    client:sendData("3:::" .. large)
    print(select(2, nextMessage()) == large)

    emit("hurry", 1)
    local quietUntil = QXMSUtils:getMillisecond() + 1500
    await(function() service(); return QXMSUtils:getMillisecond() > quietUntil end)
    client:close()
    connect()
    print(nextMessage())
    print(nextMessage())
    emit("kick")
    print(nextMessage())
    connect()
    print(nextMessage())
"""


class Network(GameTest):
    def setUp(self):
        super().setUp()
        certificate = self.folder / "certificate.pem"
        site = self.enterContext(subprocess.Popen(
            ["node", REPOSITORY / "tools/servers/test_site.js", certificate],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True))
        self.addCleanup(site.stdin.close)
        http_port, tls_port, self.socket_port = site.stdout.readline().split()
        self.http, self.https = f"http://127.0.0.1:{http_port}", f"https://127.0.0.1:{tls_port}"
        self.environment.update(SSL_CERT_FILE=certificate, no_proxy="*")
        self.environment.pop("http_proxy", None)

    def run_script(self, script):
        self.pack(PROLOGUE % (self.http, self.https, self.socket_port, self.folder, script))
        return self.play("wait 60").printed

    def next_request(self):
        """What the server saw: the request line, the headers and the decoded content."""
        with build_opener(ProxyHandler({})).open(self.http + "/seen", timeout=30) as answer:
            head, _, content = answer.read().decode().partition("\n\n")
        line, *headers = head.splitlines()
        return line, dict(header.split(": ", 1) for header in headers), content

    def test_the_game_api_in_every_encoding(self):
        printed = self.run_script("""
            print((app:getValue("qx-agent")))
            for _, flags in ipairs({"", "zip", "enc", "zip enc", "zip enc push"}) do
                app.qx_zip_support, app.qx_enc_support = flags:find("zip"), flags:find("enc")
                app.epush = flags:find("push")
                manager:addJsonTask('["剑"]', https .. "/api")
                print(finish())
            end""")
        self.assertEqual(printed[1:], ['0\t{"echo":["剑"]}'] * 5)

        names = ["Content-Type", "User-Agent", "Accept-Encoding", "qx-zip-support", "qx-enc-support"]
        for offers in [["gzip", None, None], [None, "1", None], ["gzip", None, "1"],
                       [None, "1", "1"], [None, "1", "2"]]:
            line, headers, content = self.next_request()
            self.assertEqual((line, content), ("POST /api", '["剑"]'))
            self.assertEqual([headers.get(name) for name in names],
                             ["application/json;charset=UTF-8", printed[0], *offers])

    def test_a_download_an_upload_and_a_form(self):
        printed = self.run_script("""
            manager:addFileTask(folder .. "news.txt", https .. "/file", 1)
            print(finish())
            manager:uploadFile(folder .. "news.txt", http .. "/form")
            print(finish())
            local form = PostCommunicationTask(http .. "/form")
            form:addField("uid", 7)
            form:addField("name", "剑")
            manager:addTask(form)
            print(finish())""")
        self.assertEqual(printed, ["0\tnil"] * 3)

        line, headers, _ = self.next_request()
        self.assertEqual((line, headers["Accept-Encoding"]), ("GET /file", "gzip"))
        for parts in ["filename[news.txt]=new content", "name=剑\nuid=7"]:
            line, headers, content = self.next_request()
            self.assertEqual((line, content), ("POST /form", parts))
            self.assertRegex(headers["Content-Type"], "^multipart/form-data; boundary=")

    def test_a_script_error_is_reported_to_the_tracker(self):
        self.run_script("""
            app.catch_lua_error_in_c, app.error_submit_url = true, http .. "/form"
            app:setValue("uid", "u1")
            local scheduler, timer = Scheduler:instance()
            timer = scheduler:schedule(function() scheduler:unschedule(timer); error("oops") end, 0)
            await(function() return manager:getFinishedTaskStatus(1) == 0 end)
            await(function()
                assert(manager:getFinishedTaskID() == -1)
                return manager:getFinishedTaskStatus(1) == -1
            end)""")
        line, headers, content = self.next_request()
        self.assertEqual(line, "POST /form")
        self.assertRegex(headers["Content-Type"], "^multipart/form-data; boundary=")
        self.assertRegex(content,
                         r"(?s)^app_platform=\w+\nerror_message=.*oops\n=+\n.*"
                         r"\nfunction_name=executeFunctionByHandler"
                         r"\npid=\nsection_id=\nuid=u1\nversion=26997$")

    def test_failures_give_their_statuses_and_lose_no_file(self):
        kept = self.write("files/kept", "old content")
        printed = self.run_script("""
            local wrongName = https:gsub("127.0.0.1", "localhost")
            for _, url in ipairs({wrongName, "http://127.0.0.1:1/", http .. "/cut", http}) do
                manager:addFileTask(folder .. "files/kept", url)
                print((finish()))
            end
            manager:addJsonTaskWithTimeout("", http .. "/stall", 200)
            print((finish()))""")
        self.assertEqual(printed, ["3060", "3007", "3018", "3022", "3028"])
        self.assertEqual((os.listdir(kept.parent), kept.read_text()), (["kept"], "old content"))

    def test_socket_io_threaded_and_not(self):
        for connect, service in [("client:connectByThread(10)", ""),
                                 ("client:connect()", "client:runWithOutThread()")]:
            with self.subTest(connect):
                printed = self.run_script(f"local function connect() {connect} end\n"
                                          f"local function service() {service} end" + CONVERSATION)
                self.assertEqual(printed, [
                    "1\tonConnected", '5\t{"name":"echo","args":["你好"]}', "true",
                    "0\tactive closed", "1\tonConnected", "0\tserver closed", "1\tonConnected"])

    def test_the_host_exits_with_transfers_in_flight(self):
        kept = self.write("files/kept", "old content")
        self.run_script("""
            aimClient()
            client:connectByThread(1000)
            await(function() return client:getFirstMessageInLua() end)
            manager:addFileTask(folder .. "files/kept", https .. "/stall", 1)
            manager:addJsonTask("", http .. "/seen")
            assert(select(2, finish()) == "stalling")
            for channel = 1, 2000 do manager:addJsonTask("1", https .. "/api", channel % 4) end
            finish()""")
        self.assertEqual((os.listdir(kept.parent), kept.read_text()), (["kept"], "old content"))


if __name__ == "__main__":
    unittest.main()

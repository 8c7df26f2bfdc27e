<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About MyApp</source>
        <translation>Acerca de MyApp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application Title</source>
        <translation>Título da aplicação</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Best Euro Tool</source>
        <translation>Melhor app do euro</translation>
    </message>
    <message>
        <source>All 24 currencies in one click: ready for the euro!</source>
        <translation>As 24 moedas num só clique: prontos para o euro!</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Version %1.%2</source>
        <translation>Versão %1.%2</translation>
    </message>
</context>
<context>
    <name>ConverterMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>Modo de &amp;edição</translation>
    </message>
    <message>
        <source>&amp;Normal Mode</source>
        <translation>Modo &amp;normal</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation>Apenas &amp;inteiros</translation>
    </message>
    <message>
        <source>&amp;1 Decimal</source>
        <translation>&amp;1 casa decimal</translation>
    </message>
    <message>
        <source>&amp;2 Decimals</source>
        <translation>&amp;2 casas decimais</translation>
    </message>
    <message>
        <source>Switch to &amp;US Dollar Base</source>
        <translation>Mudar para base em &amp;dólares dos EUA</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Movrant Help...</source>
        <translation>Ajuda do &amp;Movrant...</translation>
    </message>
    <message>
        <source>&amp;About Movrant...</source>
        <translation>&amp;Acerca do Movrant...</translation>
    </message>
    <message>
        <source>&amp;Cancel Edit Mode</source>
        <translation>&amp;Cancelar edição</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>Amount</source>
        <translation>Montante</translation>
    </message>
    <message>
        <source>Make a conversion and then While the cursor is inside a text box Press and Hold {F9}</source>
        <translation>Faça uma conversão e depois, com o cursor numa caixa de texto, mantenha premida a tecla {F9}</translation>
    </message>
    <message>
        <source>Please enter amount here &gt;&gt;&gt;&gt;</source>
        <translation>Introduza aqui o montante &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Check the rate of %1</source>
        <translation>Verifique a taxa: %1</translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Introduza um número</translation>
    </message>
    <message>
        <source>Sorry, Can&apos;t Exit while in Edit Mode</source>
        <translation>Lamentamos, não é possível sair no modo de edição</translation>
    </message>
    <message>
        <source>Too long: %1 characters at most</source>
        <translation>Máximo de %1 caracteres</translation>
    </message>
    <message>
        <source>Edit the rates, then Tools &gt; Normal Mode (Ctrl+N) checks and keeps them; Esc discards the changes</source>
        <translation>Edite as taxas; depois, Ferramentas &gt; Modo normal (Ctrl+N) verifica-as e guarda-as; Esc rejeita as alterações</translation>
    </message>
</context>
<context>
    <name>Currency</name>
    <message>
        <source>Austrian Schilling</source>
        <translation>Xelim austríaco</translation>
    </message>
    <message>
        <source>Belgian Franc</source>
        <translation>Franco belga</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <translation>Real brasileiro</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <translation>Dólar canadiano</translation>
    </message>
    <message>
        <source>China Renminbi</source>
        <translation>Renminbi chinês</translation>
    </message>
    <message>
        <source>Danish Krone</source>
        <translation>Coroa dinamarquesa</translation>
    </message>
    <message>
        <source>Dutch Guilder</source>
        <translation>Florim neerlandês</translation>
    </message>
    <message>
        <source>Finnish Markka</source>
        <translation>Marco finlandês</translation>
    </message>
    <message>
        <source>French Franc</source>
        <translation>Franco francês</translation>
    </message>
    <message>
        <source>German Mark</source>
        <translation>Marco alemão</translation>
    </message>
    <message>
        <source>Greek Drachma</source>
        <translation>Dracma grega</translation>
    </message>
    <message>
        <source>Iceland Krona</source>
        <translation>Coroa islandesa</translation>
    </message>
    <message>
        <source>Irish Punt</source>
        <translation>Libra irlandesa</translation>
    </message>
    <message>
        <source>Italian Lira</source>
        <translation>Lira italiana</translation>
    </message>
    <message>
        <source>Luxembrg. Franc</source>
        <translation>Franco luxemburguês</translation>
    </message>
    <message>
        <source>Norwegian Krone</source>
        <translation>Coroa norueguesa</translation>
    </message>
    <message>
        <source>Port.Escudo</source>
        <translation>Escudo português</translation>
    </message>
    <message>
        <source>Spanish Peseta</source>
        <translation>Peseta espanhola</translation>
    </message>
    <message>
        <source>Swedish Krona</source>
        <translation>Coroa sueca</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <translation>Franco suíço</translation>
    </message>
    <message>
        <source>British Pound</source>
        <translation>Libra esterlina</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <translation>Iene japonês</translation>
    </message>
    <message>
        <source>US Dollar</source>
        <translation>Dólar dos EUA</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Austrian Schilling</source>
        <comment>caption</comment>
        <translation>Xelim austríaco</translation>
    </message>
    <message>
        <source>Belgian Franc</source>
        <comment>caption</comment>
        <translation>Franco belga</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <comment>caption</comment>
        <translation>Real brasileiro</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <comment>caption</comment>
        <translation>Dólar canadiano</translation>
    </message>
    <message>
        <source>China Renminbi</source>
        <comment>caption</comment>
        <translation>Renminbi chinês</translation>
    </message>
    <message>
        <source>Danish Krone</source>
        <comment>caption</comment>
        <translation>Coroa dinamarq.</translation>
    </message>
    <message>
        <source>Dutch Guilder</source>
        <comment>caption</comment>
        <translation>Florim neerlandês</translation>
    </message>
    <message>
        <source>Finnish Markka</source>
        <comment>caption</comment>
        <translation>Marco finlandês</translation>
    </message>
    <message>
        <source>French Franc</source>
        <comment>caption</comment>
        <translation>Franco francês</translation>
    </message>
    <message>
        <source>German Mark</source>
        <comment>caption</comment>
        <translation>Marco alemão</translation>
    </message>
    <message>
        <source>Greek Drachma</source>
        <comment>caption</comment>
        <translation>Dracma grega</translation>
    </message>
    <message>
        <source>Iceland Krona</source>
        <comment>caption</comment>
        <translation>Coroa islandesa</translation>
    </message>
    <message>
        <source>Irish Punt</source>
        <comment>caption</comment>
        <translation>Libra irlandesa</translation>
    </message>
    <message>
        <source>Italian Lira</source>
        <comment>caption</comment>
        <translation>Lira italiana</translation>
    </message>
    <message>
        <source>Luxembrg. Franc</source>
        <comment>caption</comment>
        <translation>Franco luxemb.</translation>
    </message>
    <message>
        <source>Norwegian Krone</source>
        <comment>caption</comment>
        <translation>Coroa norueg.</translation>
    </message>
    <message>
        <source>Port.Escudo</source>
        <comment>caption</comment>
        <translation>Escudo português</translation>
    </message>
    <message>
        <source>Spanish Peseta</source>
        <comment>caption</comment>
        <translation>Peseta espanhola</translation>
    </message>
    <message>
        <source>Swedish Krona</source>
        <comment>caption</comment>
        <translation>Coroa sueca</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <comment>caption</comment>
        <translation>Franco suíço</translation>
    </message>
    <message>
        <source>British Pound</source>
        <comment>caption</comment>
        <translation>Libra esterlina</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <comment>caption</comment>
        <translation>Iene japonês</translation>
    </message>
    <message>
        <source>US Dollar</source>
        <comment>caption</comment>
        <translation>Dólar dos EUA</translation>
    </message>
</context>
<context>
    <name>CurrencyGrid</name>
    <message>
        <source>%1 result</source>
        <translation>%1, resultado</translation>
    </message>
    <message>
        <source>%1 rate per euro</source>
        <translation>%1, taxa por euro</translation>
    </message>
    <message>
        <source>%1 rate per US dollar</source>
        <translation>%1, taxa por dólar dos EUA</translation>
    </message>
</context>
<context>
    <name>HelpCommand</name>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Não é possível mostrar o conteúdo da Ajuda. Não existe Ajuda associada a este programa.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Movrant Help</source>
        <translation>Ajuda do Movrant</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retroceder</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;vançar</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Não foi possível abrir o ficheiro de ajuda %1.</translation>
    </message>
</context>
<context>
    <name>InspectionAids</name>
    <message>
        <source>One US Dollar = %1 %2</source>
        <translation>Um dólar dos EUA = %1 %2</translation>
    </message>
    <message>
        <source>One EURO = %1 %2</source>
        <translation>Um EURO = %1 %2</translation>
    </message>
</context>
<context>
    <name>RateSource</name>
    <message>
        <source>ECB reference rates of %1</source>
        <translation>Taxas de referência do BCE de %1</translation>
    </message>
    <message>
        <source>(%1 days old: Tools &gt; Update Rates)</source>
        <translation>(com %1 dias: Ferramentas &gt; Atualizar taxas)</translation>
    </message>
    <message>
        <source>Rates edited by hand on %1</source>
        <translation>Taxas editadas à mão em %1</translation>
    </message>
    <message>
        <source>Built-in rates</source>
        <translation>Taxas incorporadas</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Product</source>
        <translation>Produto</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
</context>
</TS>
